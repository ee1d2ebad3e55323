# Run with cmake -DCOMPILER=<c++> -DFLAGS=<response file> -DSOURCE=<file>
# -DMODEL=<enumerator> -DWORK=<scratch folder> -P: compiles a copy of SOURCE
# whose table has lost its line for Model::<MODEL>.  The compiler must stop
# at the table's check against the catalogue, whose message the test expects.
file(READ ${SOURCE} text)
string(REGEX REPLACE "\n[^\n]*{Model::${MODEL},[^\n]*" "" leftOut "${text}")
if(leftOut STREQUAL text)
  message(FATAL_ERROR "${SOURCE} has no line for Model::${MODEL}")
endif()
get_filename_component(name ${SOURCE} NAME)
file(REMOVE_RECURSE ${WORK})
file(WRITE ${WORK}/${name} "${leftOut}")
execute_process(COMMAND ${COMPILER} @${FLAGS} -x c++ -fsyntax-only ${WORK}/${name}
  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(result EQUAL 0)
  message(FATAL_ERROR "${name} without Model::${MODEL} compiles")
endif()
message("${output}")
