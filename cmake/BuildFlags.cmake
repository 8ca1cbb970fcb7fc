# SPDX-License-Identifier: GPL-3.0-or-later
# The flags that make the programs the same bytes wherever and however they are built, and, on
# Debian, hardened as Debian builds its packages: included by the top CMakeLists.txt before any
# target.

# The folders of the source and of the build never reach the programs: their names in the
# debugging information and in __FILE__ are mapped to fixed ones, so two build folders give the
# same bytes (and the same build ID). The build folder is named last, as GCC and Clang take the
# last map that matches and it may lie inside the source. A Debug build keeps the real names
# for its debugger.
if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang" AND NOT CMAKE_BUILD_TYPE STREQUAL "Debug")
  add_compile_options(
    "-ffile-prefix-map=${PROJECT_SOURCE_DIR}=."
    "-ffile-prefix-map=${PROJECT_BINARY_DIR}=build")
endif()

# Debian's own flags (dpkg-buildflags: the stack protector, _FORTIFY_SOURCE, -Werror=format-
# security, read-only relocations and, unless DEB_BUILD_MAINT_OPTIONS says otherwise, binding
# at load time), so that the project's own Debian package is hardened however it is built. Not
# for a Debug or sanitizer build, whose -O0 or instrumentation they do not suit, nor for
# Windows. Flags the build was already given (debhelper passes the same ones in CXXFLAGS) are
# not repeated.
set(debian_flags_default OFF)
if(NOT WIN32 AND NOT MESHFOLD_SANITIZE AND NOT MESHFOLD_SANITIZE_THREADS
    AND NOT CMAKE_BUILD_TYPE STREQUAL "Debug")
  find_program(MESHFOLD_DPKG_BUILDFLAGS dpkg-buildflags)
  mark_as_advanced(MESHFOLD_DPKG_BUILDFLAGS)
  if(MESHFOLD_DPKG_BUILDFLAGS)
    set(debian_flags_default ON)
  endif()
endif()
option(MESHFOLD_DEBIAN_FLAGS "Build with Debian's flags from dpkg-buildflags" ${debian_flags_default})

# meshfold_debian_flag(OUT NAME): dpkg-buildflags --get NAME, with all of Debian's hardening
# unless the environment chose.
function(meshfold_debian_flag out name)
  set(maint "$ENV{DEB_BUILD_MAINT_OPTIONS}")
  if(maint STREQUAL "")
    set(maint "hardening=+all")
  endif()
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env "DEB_BUILD_MAINT_OPTIONS=${maint}"
      ${MESHFOLD_DPKG_BUILDFLAGS} --get ${name}
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    OUTPUT_VARIABLE value OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "dpkg-buildflags --get ${name} failed; configure with -DMESHFOLD_DEBIAN_FLAGS=OFF")
  endif()
  set(${out} "${value}" PARENT_SCOPE)
endfunction()

# meshfold_add_flags(VARIABLE FLAGS): appends to VARIABLE each flag it does not hold yet.
function(meshfold_add_flags variable flags)
  separate_arguments(list UNIX_COMMAND "${flags}")
  set(value " ${${variable}} ")
  foreach(flag IN LISTS list)
    string(FIND "${value}" " ${flag} " at)
    if(at EQUAL -1)
      string(APPEND value "${flag} ")
    endif()
  endforeach()
  string(STRIP "${value}" value)
  set(${variable} "${value}" PARENT_SCOPE)
endfunction()

if(MESHFOLD_DEBIAN_FLAGS)
  if(NOT MESHFOLD_DPKG_BUILDFLAGS)
    message(FATAL_ERROR "MESHFOLD_DEBIAN_FLAGS needs dpkg-buildflags (Debian's dpkg-dev)")
  endif()
  meshfold_debian_flag(cxxflags CXXFLAGS)
  meshfold_debian_flag(cppflags CPPFLAGS)
  meshfold_debian_flag(ldflags LDFLAGS)
  # CMake has no preprocessor flags of their own: they go with the compiler's. Debian's path
  # map names the folder dpkg-buildflags ran in, the source, which the map above covers.
  string(REGEX REPLACE "-ffile-prefix-map=[^ ]*" "" cxxflags "${cxxflags}")
  meshfold_add_flags(CMAKE_CXX_FLAGS "${cxxflags} ${cppflags}")
  foreach(kind EXE SHARED MODULE)
    meshfold_add_flags(CMAKE_${kind}_LINKER_FLAGS "${ldflags}")
  endforeach()
  message(STATUS "Debian's flags: ${CMAKE_CXX_FLAGS} | ${CMAKE_EXE_LINKER_FLAGS}")
endif()

# What is installed has the modes Debian wants (folders 0755), whatever the umask of the
# installing user; files get 0644 and programs 0755 from install() itself.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
