# chanmira_check_source_dirs(<root> <folders...>)
# Fails the configure for a listed folder without a CMakeLists.txt under
# <root>: a folder that is missing or misspelt would otherwise leave its
# libraries and tests out of the build without a word.
function(chanmira_check_source_dirs root)
  foreach(dir IN LISTS ARGN)
    if(NOT EXISTS ${root}/${dir}/CMakeLists.txt)
      message(FATAL_ERROR "The build's folder list names ${dir}, which has no CMakeLists.txt")
    endif()
  endforeach()
endfunction()
