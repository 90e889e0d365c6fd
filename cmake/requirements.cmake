# Finds what the build needs, and names the Debian package of whatever is missing. ./play and ./check install
# everything that packages.txt lists; a build configured with cmake alone meets a missing one here.

set(PALMORA_DEBIAN_PACKAGES
  PkgConfig=pkgconf
  freetype2=libfreetype-dev
  sndfile=libsndfile1-dev
  sdl2=libsdl2-dev
  SDL2_image=libsdl2-image-dev
  nlohmann_json=nlohmann-json3-dev
  CLI11=libcli11-dev
  librsvg-2.0=librsvg2-dev
  cairo=libcairo2-dev
  libwebp=libwebp-dev
  libjpeg=libjpeg62-turbo-dev
  libpng=libpng-dev
  fluidsynth=libfluidsynth-dev
  GTest=libgtest-dev
  GMock=libgmock-dev
  X11=libx11-dev)

# palmora_missing(WHAT [WANTED]): stops with the package that brings WHAT, or the version of it WANTED.
function(palmora_missing what)
  set(package "")
  foreach(entry IN LISTS PALMORA_DEBIAN_PACKAGES)
    if(entry MATCHES "^${what}=(.*)$")
      set(package ${CMAKE_MATCH_1})
    endif()
  endforeach()
  set(wanted ${what})
  if(ARGN)
    set(wanted ${ARGN})
  endif()
  message(FATAL_ERROR "${wanted} is missing. It comes in the Debian package ${package}: "
    "sudo apt-get install ${package}. ${PROJECT_SOURCE_DIR}/packages.txt lists every package that the "
    "build needs, and ./play and ./check install them.")
endfunction()

# palmora_find_package(NAME): find_package(NAME REQUIRED), with the package to install if it is missing.
macro(palmora_find_package name)
  find_package(${name} QUIET)
  if(NOT ${name}_FOUND)
    palmora_missing(${name})
  endif()
endmacro()

# palmora_check_modules(PREFIX [GLOBAL] MODULE...): pkg_check_modules(PREFIX REQUIRED IMPORTED_TARGET ...),
# with the package to install for the first module that is missing.
function(palmora_check_modules prefix)
  set(modules ${ARGN})
  list(REMOVE_ITEM modules GLOBAL)
  foreach(module IN LISTS modules)
    pkg_check_modules(palmora_check_${prefix} QUIET ${module})
    if(NOT palmora_check_${prefix}_FOUND)
      string(REGEX REPLACE "[<>=].*$" "" name ${module})
      palmora_missing(${name} ${module})
    endif()
  endforeach()
  pkg_check_modules(${prefix} REQUIRED IMPORTED_TARGET ${ARGN})
endfunction()

palmora_find_package(PkgConfig)
