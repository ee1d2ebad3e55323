# Run with cmake -DCOMPILER=<c++> -DFLAGS=<response file> -DSOURCE=<file>
# -DTABLE=<name> -DMODEL=<enumerator> -DWORK=<scratch folder> [-DREPEAT=ON] -P:
# compiles a copy of SOURCE whose table TABLE has lost its line for
# Model::<MODEL>, or with REPEAT has that line twice.  The compiler must stop
# at the table's check against the catalogue, whose message the test expects.
file(READ ${SOURCE} text)
string(FIND "${text}" "${TABLE}[] = {" start)
if(start EQUAL -1)
  message(FATAL_ERROR "${SOURCE} has no table ${TABLE}")
endif()
string(SUBSTRING "${text}" 0 ${start} head)
string(SUBSTRING "${text}" ${start} -1 rest)
string(FIND "${rest}" "\n};" end)
string(SUBSTRING "${rest}" 0 ${end} table)
string(SUBSTRING "${rest}" ${end} -1 tail)
if(NOT table MATCHES "\n([^\n]*Model::${MODEL}[^A-Za-z0-9_][^\n]*)")
  message(FATAL_ERROR "${TABLE} in ${SOURCE} has no line for Model::${MODEL}")
endif()
set(line "${CMAKE_MATCH_1}")
if(REPEAT)
  string(REPLACE "\n${line}" "\n${line}\n${line}" edited "${table}")
else()
  string(REPLACE "\n${line}" "" edited "${table}")
endif()
get_filename_component(name ${SOURCE} NAME)
file(REMOVE_RECURSE ${WORK})
file(WRITE ${WORK}/${name} "${head}${edited}${tail}")
execute_process(COMMAND ${COMPILER} @${FLAGS} -x c++ -fsyntax-only ${WORK}/${name}
  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(result EQUAL 0)
  message(FATAL_ERROR "${name} with Model::${MODEL} changed in ${TABLE} compiles")
endif()
message("${output}")
