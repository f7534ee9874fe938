# The libraries, their headers, and the CMake package by which a host finds them.
include(CMakePackageConfigHelpers)

set(libraries
    platform_core platform_hid platform_graphics platform_ui platform_widgets platform_shell common
    link_settings controller_link simulator controls gauges rundata rungraph foldertree)
set(library_folder ${CMAKE_INSTALL_LIBDIR}/surgefeed)
set(header_folder ${CMAKE_INSTALL_INCLUDEDIR}/surgefeed)
set(package_folder ${CMAKE_INSTALL_LIBDIR}/cmake/Surgefeed)

foreach(library IN LISTS libraries)
  get_property(embedded TARGET ${library} PROPERTY SURGEFEED_RESOURCE_TARGETS)
  install(TARGETS ${library} ${embedded} EXPORT SurgefeedTargets
          ARCHIVE DESTINATION ${library_folder}
          OBJECTS DESTINATION ${library_folder}
          INCLUDES DESTINATION ${header_folder})
endforeach()

install(DIRECTORY ${PROJECT_SOURCE_DIR}/src/ ${PROJECT_SOURCE_DIR}/simulator
        DESTINATION ${header_folder}
        FILES_MATCHING PATTERN *.h PATTERN resources EXCLUDE PATTERN switch_utility EXCLUDE)

write_basic_package_version_file(SurgefeedConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(EXPORT SurgefeedTargets NAMESPACE Surgefeed:: DESTINATION ${package_folder})
install(FILES SurgefeedConfig.cmake ${CMAKE_CURRENT_BINARY_DIR}/SurgefeedConfigVersion.cmake
        DESTINATION ${package_folder})
