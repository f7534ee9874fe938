# find_package(Surgefeed) gives a target for each library: Surgefeed::gauges, Surgefeed::simulator...
include(CMakeFindDependencyMacro)

find_dependency(Qt6 6.4 COMPONENTS Widgets)
find_dependency(fmt)
find_dependency(Threads)
find_dependency(PkgConfig)
pkg_check_modules(HIDAPI REQUIRED QUIET IMPORTED_TARGET hidapi-hidraw)

include(${CMAKE_CURRENT_LIST_DIR}/SurgefeedTargets.cmake)
