# moc reads every header a source includes, following them into Qt's own headers to learn their
# macros; through QtTest and QtWidgets, which include most of Qt, that takes 1 to 3 s of CPU per
# file, more than a third of what compiling the tests cost. The project's classes use no macro
# from Qt's headers that moc does not know by itself, so moc is given the project's own include
# folders only: its output is the same (compared file by file for every class when this was
# introduced), in a hundredth of the time. Should a class ever need moc to see a Qt header, moc
# fails or its output stops compiling; -DTRAKON6_MOC_ALL_INCLUDES=ON gives it every folder again.
#   trakon6_moc_own_includes()     # once, after every target is defined
option(TRAKON6_MOC_ALL_INCLUDES "Give moc every include folder, Qt's too" OFF)

function(trakon6_moc_own_includes)
  if(TRAKON6_MOC_ALL_INCLUDES)
    return()
  endif()
  get_target_property(moc Qt6::moc IMPORTED_LOCATION)
  set(wrapper ${PROJECT_BINARY_DIR}/moc-own-includes)
  file(WRITE ${wrapper} "#!/bin/sh
# moc with the include folders of the project only (cmake/Moc.cmake).
for arg in \"$@\"; do
  shift
  case $arg in
    -I\"${PROJECT_SOURCE_DIR}\"/* | -I\"${PROJECT_BINARY_DIR}\"/*) set -- \"$@\" \"$arg\" ;;
    -I*) ;;
    *) set -- \"$@\" \"$arg\" ;;
  esac
done
exec \"${moc}\" \"$@\"
")
  file(CHMOD ${wrapper} PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ
       GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
  set(directories ${PROJECT_SOURCE_DIR})
  while(directories)
    list(POP_FRONT directories directory)
    get_property(targets DIRECTORY ${directory} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target IN LISTS targets)
      get_target_property(automoc ${target} AUTOMOC)
      if(automoc)
        set_target_properties(${target} PROPERTIES AUTOMOC_EXECUTABLE ${wrapper})
      endif()
    endforeach()
    get_property(subdirectories DIRECTORY ${directory} PROPERTY SUBDIRECTORIES)
    list(APPEND directories ${subdirectories})
  endwhile()
endfunction()
