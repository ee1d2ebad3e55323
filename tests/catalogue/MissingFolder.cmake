# Run with cmake -DROOT=<source folder> -P: a list whose second folder is
# missing must stop with its name.
include(${ROOT}/cmake/ChanmiraFolders.cmake)
chanmira_check_source_dirs(${ROOT} src/shell src/no-such-editor)
message(STATUS "the missing folder went unnoticed")
