# write_udev_rule(<file> <vendor id, decimal or hexadecimal>)
function(write_udev_rule file vendor_id)
  # udev compares texts, and the kernel's is four lower-case digits. The leading 1 keeps the zeros.
  math(EXPR padded "0x10000 + ${vendor_id}" OUTPUT_FORMAT HEXADECIMAL)
  string(SUBSTRING ${padded} 3 4 digits)
  file(CONFIGURE OUTPUT ${file} @ONLY CONTENT [[
# Lets the user at the machine's own desktop open a Zentrac controller.
SUBSYSTEM=="hidraw", ATTRS{idVendor}=="@digits@", TAG+="uaccess"
]])
endfunction()
