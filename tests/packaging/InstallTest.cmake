cmake_minimum_required(VERSION 3.22)
file(REMOVE_RECURSE ${SCRATCH})

function(expect_equal actual expected)
  if(NOT "${actual}" STREQUAL "${expected}")
    message(SEND_ERROR "Expected\n  ${expected}\nbut found\n  ${actual}")
  endif()
endfunction()

# The desktop entry names files that are installed, and a rule comes only with a vendor id.
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${SCRATCH} --component utility
                COMMAND_ERROR_IS_FATAL ANY)
set(entry share/applications/surgefeed-utility.desktop)
file(READ ${SCRATCH}/${entry} text)
string(REGEX MATCH "Exec=([^\n]+)\nIcon=([^\n]+)" found "${text}")
set(expected bin/${CMAKE_MATCH_1} ${entry} share/icons/hicolor/scalable/apps/${CMAKE_MATCH_2}.svg)
if(NOT VENDOR_ID STREQUAL "")
  list(INSERT expected 1 lib/udev/rules.d/70-surgefeed.rules)
endif()
file(GLOB_RECURSE installed RELATIVE ${SCRATCH} ${SCRATCH}/*)
expect_equal("${installed}" "${expected}")

# However the id is given, the rule spells it as the kernel does.
include(${SOURCE}/packaging/UdevRule.cmake)
set(given 0xFEDC 0X2a 65244 0)
set(spelt fedc 002a fedc 0000)
foreach(id digits IN ZIP_LISTS given spelt)
  write_udev_rule(${SCRATCH}/rule ${id})
  file(STRINGS ${SCRATCH}/rule rule REGEX "^[^#]")
  expect_equal("${rule}" "SUBSYSTEM==\"hidraw\", ATTRS{idVendor}==\"${digits}\", TAG+=\"uaccess\"")
endforeach()
