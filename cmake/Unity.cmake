# Unity builds: CMake compiles the sources of a target in batches, each batch as one unit that
# includes its sources one after the other, so that the headers (or the precompiled header) are
# read once per batch instead of once per source. Sources that cannot share a unit (file-local
# names that collide with another source's) are listed with trakon6_unity_skip.
#   trakon6_unity(TARGET)                              # in the folder that defines TARGET
#   trakon6_unity_skip(TARGET source.cpp ...)          # paths relative to the current folder
#   trakon6_unity_apart(TARGET GROUP a.cpp b.cpp GROUP c.cpp ...)
# trakon6_unity_apart is for a target with many colliding sources that each cost more alone than
# in a unit (the tests, whose precompiled header takes most of a source's time): the sources of
# each GROUP, which must not collide with one another, share a unit of their own; every other
# source joins the usual batches.
# Off by default: a developer who changes one source recompiles it alone. scripts/test turns it
# on for its clean builds.
option(TRAKON6_UNITY "Compile each target in batches of sources (unity build)" OFF)
set(TRAKON6_UNITY_BATCH_SIZE 8 CACHE STRING "Sources per unit of a unity build")

function(trakon6_unity target)
  if(TRAKON6_UNITY)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON
                          UNITY_BUILD_BATCH_SIZE ${TRAKON6_UNITY_BATCH_SIZE})
  endif()
endfunction()

function(trakon6_unity_skip target)
  get_target_property(directory ${target} SOURCE_DIR)
  foreach(source IN LISTS ARGN)
    get_filename_component(path ${source} ABSOLUTE)
    set_source_files_properties(${path} DIRECTORY ${directory}
                                PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
  endforeach()
endfunction()

function(trakon6_unity_apart target)
  if(NOT TRAKON6_UNITY)
    return()
  endif()
  get_target_property(directory ${target} SOURCE_DIR)
  set(group 0)
  foreach(argument IN LISTS ARGN)
    if(argument STREQUAL "GROUP")
      math(EXPR group "${group} + 1")
    else()
      get_filename_component(path ${argument} ABSOLUTE)
      set(apart_${path} apart_${group})
    endif()
  endforeach()
  set_target_properties(${target} PROPERTIES UNITY_BUILD_MODE GROUP)
  get_target_property(sources ${target} SOURCES)
  set(index 0)
  foreach(source IN LISTS sources)
    if(NOT source MATCHES "\\.(cpp|cxx|cc)$")
      continue()
    endif()
    get_filename_component(path ${source} ABSOLUTE BASE_DIR ${directory})
    if(DEFINED apart_${path})
      set(unit ${apart_${path}})
    else()
      math(EXPR unit "${index} / ${TRAKON6_UNITY_BATCH_SIZE}")
      set(unit batch_${unit})
      math(EXPR index "${index} + 1")
    endif()
    set_source_files_properties(${path} DIRECTORY ${directory} PROPERTIES UNITY_GROUP ${unit})
  endforeach()
endfunction()
