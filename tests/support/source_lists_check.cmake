# Fails when a source file of the project is named by no build list, so a file added to the tree
# but not to its CMakeLists.txt cannot go unbuilt (and untested) unnoticed.
#   cmake -DSOURCE_DIR=<repository> -P source_lists_check.cmake
# A file counts as listed when a CMakeLists.txt (or *.cmake) of its folder or of a folder above
# names its path relative to that folder, with or without the extension, or when bench/ or fuzz/
# compiles it in as ${CMAKE_SOURCE_DIR}/<path>.
cmake_minimum_required(VERSION 3.25)

set(roots bench examples fuzz src tests tools)
set(sources)
foreach(root ${roots})
  file(GLOB_RECURSE found RELATIVE ${SOURCE_DIR}
       ${SOURCE_DIR}/${root}/*.cpp ${SOURCE_DIR}/${root}/*.c ${SOURCE_DIR}/${root}/*.rc)
  list(APPEND sources ${found})
endforeach()

# The words of every build list, by folder.
function(words_of dir out)
  set(files)
  if(EXISTS ${SOURCE_DIR}/${dir}/CMakeLists.txt)
    list(APPEND files ${SOURCE_DIR}/${dir}/CMakeLists.txt)
  endif()
  file(GLOB extra ${SOURCE_DIR}/${dir}/*.cmake)
  list(APPEND files ${extra})
  set(words)
  foreach(f ${files})
    file(READ ${f} text)
    string(REGEX REPLACE "#[^\n]*" "" text "${text}")
    string(REGEX REPLACE "[ \t\r\n()\"]+" ";" text "${text}")
    list(APPEND words ${text})
  endforeach()
  set(${out} "${words}" PARENT_SCOPE)
endfunction()

set(unlisted)
foreach(src ${sources})
  get_filename_component(dir ${src} DIRECTORY)
  set(listed FALSE)
  while(NOT listed AND NOT dir STREQUAL "")
    file(RELATIVE_PATH rel ${SOURCE_DIR}/${dir} ${SOURCE_DIR}/${src})
    string(REGEX REPLACE "\\.[^./]+$" "" stem "${rel}")
    words_of(${dir} words)
    if("${rel}" IN_LIST words OR "${stem}" IN_LIST words)
      set(listed TRUE)
    endif()
    get_filename_component(dir ${dir} DIRECTORY)
  endwhile()
  # Sources compiled from another part of the tree name their path from the top.
  if(NOT listed)
    foreach(d bench fuzz)
      words_of(${d} w)
      if("\${CMAKE_SOURCE_DIR}/${src}" IN_LIST w)
        set(listed TRUE)
      endif()
    endforeach()
  endif()
  if(NOT listed)
    list(APPEND unlisted ${src})
  endif()
endforeach()

if(unlisted)
  list(JOIN unlisted "\n  " lines)
  message(FATAL_ERROR "sources named by no CMakeLists.txt:\n  ${lines}")
endif()
list(LENGTH sources n)
message(STATUS "${n} sources, every one listed")
