# The values that belong to the controller's maker, as cache variables that feed one generated
# source file. Every default is a placeholder of our own, which only the simulator accepts.

# link_setting(<name> <default> <regular expression for its values> <description>)
function(link_setting name default pattern description)
  set(SURGEFEED_${name} "${default}" CACHE STRING "${description}")
  if(NOT "${SURGEFEED_${name}}" MATCHES "^(${pattern})$")
    message(FATAL_ERROR "SURGEFEED_${name} is not valid. ${description}")
  endif()
endfunction()

# The compiler refuses a number that is too large for its setting.
set(number "0[xX][0-9a-fA-F]+|0|[1-9][0-9]*")

set(placeholder_table "")
foreach(part RANGE 1 32)
  string(SHA256 digest "Surgefeed placeholder ${part}")
  string(APPEND placeholder_table ${digest})
endforeach()

link_setting(VENDOR_ID "" "(${number})?"
             "The controller's 16-bit USB vendor id; empty to use no real device")
link_setting(INPUT_GUARD 0x6B ${number} "The guard byte for writing an input descriptor")
link_setting(PAGE_GUARD_OFFSET 0x30 ${number} "The 8-bit guard offset for writing a module page")
link_setting(PAGE_GUARD 0xD2 ${number} "The guard byte for writing a module page")
link_setting(LOCK_START 0x51F0A7C3 ${number} "The 32-bit start value of the password lock")
link_setting(LOCK_MULTIPLIER 0x7A3D91E5 ${number} "The 32-bit multiplier of the password lock")
link_setting(LOCK_INCREMENT 0x2F6B ${number} "The 32-bit increment of the password lock")
link_setting(SCRAMBLER_TABLE ${placeholder_table} "[0-9a-fA-F]+"
             "The firmware scrambler's base table, as 2048 hexadecimal digits")
link_setting(SCRAMBLER_START 0x47 ${number} "The 8-bit start constant of the scrambler's index")
link_setting(SCRAMBLER_SEED_FACTOR 0x1D3 ${number}
             "The 32-bit factor that folds a firmware key into the scrambler's seed")
link_setting(WAKE_SEQUENCE "0xE7,0x19,0xC4,0x8D" "(${number}),(${number}),(${number}),(${number})"
             "The four bytes, with commas between them, that start the boot loader")
link_setting(WAKE_BYTE 0x1E ${number} "The byte that makes a running boot loader name itself")
link_setting(BOOT_LOADER_TEXT "Surgefeed loader" "[ -~]+"
             "The printable ASCII text by which the boot loader is known")

string(LENGTH ${SURGEFEED_SCRAMBLER_TABLE} digits)
if(NOT digits EQUAL 2048)
  message(FATAL_ERROR "SURGEFEED_SCRAMBLER_TABLE has ${digits} digits in place of 2048.")
endif()

# write_link_settings(<source file> <vendor id or "">)
function(write_link_settings file id)
  string(REGEX REPLACE "(..)" "0x\\1," scrambler_bytes ${SURGEFEED_SCRAMBLER_TABLE})
  if(id STREQUAL "")
    set(vendor_id "std::nullopt")
  else()
    set(vendor_id "std::uint16_t{${id}}")
  endif()
  configure_file(${CMAKE_CURRENT_FUNCTION_LIST_DIR}/LinkSettings.cpp.in ${file} @ONLY)
endfunction()

write_link_settings(LinkSettings.cpp "${SURGEFEED_VENDOR_ID}")

# A library of its own, so that the simulator can have the values without the link's code.
add_library(link_settings STATIC ${CMAKE_CURRENT_BINARY_DIR}/LinkSettings.cpp)
target_include_directories(link_settings PUBLIC $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}/src>)
