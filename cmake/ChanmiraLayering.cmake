# Configure-time checks that the layers stay in their order: a stray link line
# or include shows here rather than in a slower start or a tangled build.

# chanmira_link_closure(<target> <out-var>)
# Sets <out-var> to <target> and everything it links, directly or through the
# libraries it links (imported targets are not followed into).
function(chanmira_link_closure target out)
  set(pending ${target})
  set(seen "")
  while(pending)
    list(POP_FRONT pending current)
    if(current IN_LIST seen)
      continue()
    endif()
    list(APPEND seen ${current})
    if(NOT TARGET ${current})
      continue()
    endif()
    get_target_property(imported ${current} IMPORTED)
    if(imported)
      continue()
    endif()
    get_target_property(links ${current} INTERFACE_LINK_LIBRARIES)
    get_target_property(ownLinks ${current} LINK_LIBRARIES)
    foreach(link IN LISTS links ownLinks)
      # The markers CMake puts around what another folder linked are no links.
      if(link MATCHES "-NOTFOUND$" OR link MATCHES "^::@")
        continue()
      endif()
      string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" link "${link}")
      list(APPEND pending ${link})
    endforeach()
  endwhile()
  set(${out} ${seen} PARENT_SCOPE)
endfunction()

# chanmira_check_widget_free(<targets...>)
# Fails the configure when one of the libraries without widgets reaches Qt
# Gui, Widgets or PrintSupport, or the Qt implementations of the services,
# through what it links: a program built on them alone stays free of the
# window system.
function(chanmira_check_widget_free)
  foreach(target IN LISTS ARGN)
    chanmira_link_closure(${target} reached)
    foreach(current IN LISTS reached)
      if(current MATCHES "^Qt6::(Gui|Widgets|PrintSupport)$" OR current STREQUAL "chanmira_platform")
        message(FATAL_ERROR "${target} has no widgets but links ${current}")
      endif()
    endforeach()
  endforeach()
endfunction()

# chanmira_check_links_made(<target> <folder> INSIDE|OUTSIDE)
# Fails the configure when <target> links, directly or not, a library of the
# project made outside <folder> (an absolute path), with INSIDE, or one made
# in it, with OUTSIDE.  With INSIDE a link that is no target (a library given
# by its file or its name) fails as well: it could be anything.  Imported
# targets (Qt's) are not the project's.
function(chanmira_check_links_made target folder where)
  chanmira_link_closure(${target} reached)
  foreach(current IN LISTS reached)
    if(NOT TARGET ${current})
      if(where STREQUAL "INSIDE")
        message(FATAL_ERROR "${target} links ${current}, which is no target of the build")
      endif()
      continue()
    endif()
    get_target_property(imported ${current} IMPORTED)
    if(imported)
      continue()
    endif()
    get_target_property(dir ${current} SOURCE_DIR)
    string(FIND "${dir}/" "${folder}/" at)
    if(where STREQUAL "INSIDE" AND NOT at EQUAL 0)
      message(FATAL_ERROR "${target} links ${current}, which is made in ${dir}, outside ${folder}")
    elseif(where STREQUAL "OUTSIDE" AND at EQUAL 0)
      message(FATAL_ERROR "${target} links ${current}, which is made in ${folder} above it")
    endif()
  endforeach()
endfunction()

# chanmira_check_links_below(<folder> <targets...>)
# Fails the configure when one of <targets> links, directly or not, a library
# made in <folder> (an absolute path): the libraries of src/ never reach the
# programs' composition in apps/, which sits above every editor.
function(chanmira_check_links_below folder)
  foreach(target IN LISTS ARGN)
    chanmira_check_links_made(${target} ${folder} OUTSIDE)
  endforeach()
endfunction()

# chanmira_check_includes(<root> <folder> ALLOWS <prefixes...>)
# Fails the configure when a source under <root>/<folder> includes a header of
# the project whose path (from src/) begins with none of <prefixes>.  A header
# of the project is one included in quotes with a path ("dir/File.h"), or
# without one when it does not sit beside the source (the compiler then looks
# for it in the include folders), or one included in angle brackets whose path
# starts with a folder of src/ or apps/ (<editors/...>) or with a dot;
# <QString>, <QtCore/QString> and <vector> are not.  An include through a
# macro, which this cannot read, fails as well.  The model catalogue uses it to
# stay below the editors: the lookups that name them belong to the composition
# in apps/.
function(chanmira_check_includes root folder)
  cmake_parse_arguments(C "" "" "ALLOWS" ${ARGN})
  set(tops src apps)
  foreach(base IN ITEMS src apps)
    file(GLOB entries LIST_DIRECTORIES true RELATIVE ${root}/${base} ${root}/${base}/*)
    foreach(entry IN LISTS entries)
      if(IS_DIRECTORY ${root}/${base}/${entry})
        list(APPEND tops ${entry})
      endif()
    endforeach()
  endforeach()
  file(GLOB_RECURSE sources ${root}/${folder}/*.h ${root}/${folder}/*.cpp)
  foreach(source IN LISTS sources)
    file(RELATIVE_PATH name ${root} ${source})
    get_filename_component(beside ${source} DIRECTORY)
    file(STRINGS ${source} includes REGEX "^[ \t]*#[ \t]*include(_next)?([^A-Za-z0-9_]|$)")
    foreach(include IN LISTS includes)
      if(include MATCHES "^[ \t]*#[ \t]*include(_next)?[ \t]*\"([^\"]*)\"")
        set(header "${CMAKE_MATCH_2}")
        if(NOT header MATCHES "/" AND EXISTS ${beside}/${header})
          continue()
        endif()
      elseif(include MATCHES "^[ \t]*#[ \t]*include(_next)?[ \t]*<([^>]*)>")
        set(header "${CMAKE_MATCH_2}")
        string(REGEX REPLACE "/.*$" "" top "${header}")
        list(FIND tops "${top}" project)
        if(NOT header MATCHES "^[.]" AND (NOT header MATCHES "/" OR project EQUAL -1))
          continue()
        endif()
      else()
        message(FATAL_ERROR "${name} includes through a macro (${include}), which the layering check cannot read")
      endif()
      set(allowed FALSE)
      foreach(prefix IN LISTS C_ALLOWS)
        string(FIND "${header}" "${prefix}" at)
        if(at EQUAL 0)
          set(allowed TRUE)
        endif()
      endforeach()
      if(NOT allowed)
        message(FATAL_ERROR "${name} includes ${header}, outside what ${folder} may include (${C_ALLOWS})")
      endif()
    endforeach()
  endforeach()
endfunction()

# chanmira_check_catalogue(<root>)
# Fails the configure when the model catalogue (chanmira_catalogue, made in
# <root>/src/catalogue) reaches above itself, however its build is written:
# its sources include no project header outside it, they sit in its folder,
# it looks for headers only in src/ and its own folder, and it links nothing
# of the project made outside its folder.  It links targets only: a library
# given by its file or its name could be an editor's.
function(chanmira_check_catalogue root)
  set(target chanmira_catalogue)
  set(folder ${root}/src/catalogue)
  chanmira_check_includes(${root} src/catalogue ALLOWS catalogue/)
  get_target_property(sources ${target} SOURCES)
  foreach(source IN LISTS sources)
    get_filename_component(path "${source}" ABSOLUTE BASE_DIR ${folder})
    string(FIND "${path}" "${folder}/" at)
    if(source MATCHES "\\$<" OR NOT at EQUAL 0)
      message(FATAL_ERROR "${target} builds ${source}, which is not a file of src/catalogue")
    endif()
  endforeach()
  get_target_property(dirs ${target} INCLUDE_DIRECTORIES)
  if(NOT dirs)
    set(dirs "")
  endif()
  foreach(dir IN LISTS dirs)
    string(FIND "${dir}/" "${folder}/" at)
    if(NOT dir STREQUAL "${root}/src" AND NOT at EQUAL 0)
      message(FATAL_ERROR "${target} looks for headers in ${dir}, outside src/ and src/catalogue")
    endif()
  endforeach()
  chanmira_check_links_made(${target} ${folder} INSIDE)
endfunction()
