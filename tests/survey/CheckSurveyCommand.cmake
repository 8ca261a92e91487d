# Runs trilife-survey (SURVEY, through EMULATOR when cross-built) and checks what it writes and
# how it exits.
#   cmake -DSURVEY=path/to/trilife-survey -DWORK=folder [-DEMULATOR=wine] -P CheckSurveyCommand.cmake

cmake_minimum_required(VERSION 3.25)

# Standard input comes from the file in the variable `input`, when it is set.
function(run_survey)
  set(from_input)
  if(input)
    set(from_input INPUT_FILE ${input})
  endif()
  execute_process(COMMAND ${EMULATOR} ${SURVEY} ${ARGN} ${from_input}
    RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
  set(code "${code}" PARENT_SCOPE)
  set(out "${out}" PARENT_SCOPE)
  set(err "${err}" PARENT_SCOPE)
endfunction()

function(fail)
  message(FATAL_ERROR ${ARGN})
endfunction()

# A short survey: the header, then 2,401 rows of eleven fields, the rule sets in atlas order.
run_survey(--seed 5 --boards 3 --generations 30 --threads 2)
if(NOT (code EQUAL 0))
  fail("a short survey exited with ${code}: ${err}")
endif()
string(REPLACE "\n" ";" lines "${out}")
list(POP_BACK lines last)
if(NOT (last STREQUAL ""))
  fail("the CSV does not end with a line break")
endif()
list(LENGTH lines count)
if(NOT (count EQUAL 2402))
  fail("the CSV has ${count} lines, not a header and 2401 rows")
endif()
list(POP_FRONT lines header)
if(NOT (header STREQUAL "live_lower,live_upper,empty_lower,empty_upper,dies,still,periodic,no_repeat,common_period,median_generation,mean_living"))
  fail("wrong header: ${header}")
endif()
set(number "[0-9]+")
set(index 0)
foreach(line IN LISTS lines)
  math(EXPR ll "${index} / 343")
  math(EXPR lu "${index} / 49 % 7")
  math(EXPR el "${index} / 7 % 7")
  math(EXPR eu "${index} % 7")
  if(NOT (line MATCHES "^${ll},${lu},${el},${eu},(${number}),(${number}),(${number}),(${number}),${number},([0-9]+(\\.5)?)?,(0|1)\\.[0-9][0-9][0-9][0-9]$"))
    fail("row ${index} is malformed: ${line}")
  endif()
  math(EXPR boards "${CMAKE_MATCH_1} + ${CMAKE_MATCH_2} + ${CMAKE_MATCH_3} + ${CMAKE_MATCH_4}")
  if(NOT (boards EQUAL 3))
    fail("row ${index} counts ${boards} boards, not 3: ${line}")
  endif()
  math(EXPR index "${index} + 1")
endforeach()

# A bad option or value: one line, then the usage, on standard error, and exit status 2.
foreach(bad "--bogus" "--boards;0" "--generations;ten" "--seed" "--threads;-1" "--rule;1,2,3"
    "--rule;2,4,2,4;--boards;3" "stray" "--census" "--census;--rule;2,4,2,4;--soups;0"
    "--census;--rule;2,4,2,4;--density;11" "--soups;3" "--period;2" "--all"
    "--search;--rule;2,4,2,3;--period;2;--box;5,5"
    "--search;--rule;2,4,2,3;--period;2;--shift;1,0;--box;5,5"
    "--search;--rule;2,4,2,3;--period;0;--shift;0,0;--box;5,5"
    "--search;--rule;2,4,2,3;--period;2;--shift;0,0;--box;5,5;--boards;3"
    "--search;--rule;2,4,2,3;--births;2,3;--period;2;--shift;0,0;--box;5,5"
    "--search;--rule;2,4,2,3;--period;2;--shift;2,0;--box;5,5;--symmetry;r60"
    "--search;--rule;2,4,2,3;--period;2;--shift;0,0;--box;5,5;--cells;4,3")
  run_survey(${bad})
  if(NOT (code EQUAL 2))
    fail("'${bad}' exited with ${code}, not 2")
  endif()
  if(NOT (out STREQUAL ""))
    fail("'${bad}' wrote to standard output: ${out}")
  endif()
  if(NOT (err MATCHES "^trilife-survey: [^\n]+\nusage: trilife-survey "))
    fail("'${bad}' wrote: ${err}")
  endif()
endforeach()

run_survey(--help)
if(NOT (code EQUAL 0))
  fail("--help exited with ${code}")
endif()
if(NOT (out MATCHES "^usage: trilife-survey "))
  fail("--help wrote: ${out}")
endif()
run_survey(--version)
if(NOT (code EQUAL 0))
  fail("--version exited with ${code}")
endif()
if(NOT (out MATCHES "^trilife-survey [0-9]+\\.[0-9]+\\.[0-9]+\nvector path (baseline|avx2|avx512)\n$"))
  fail("--version wrote: ${out}")
endif()
# The baseline can always be asked for; a path that is not one is refused in one line on
# standard error, and the fastest is taken.
set(ENV{TRILIFE_VECTORS} baseline)
run_survey(--version)
if(NOT (code EQUAL 0 AND out MATCHES "\nvector path baseline\n$"))
  fail("TRILIFE_VECTORS=baseline gave: ${out}${err}")
endif()
set(ENV{TRILIFE_VECTORS} sse9)
run_survey(--version)
if(NOT (code EQUAL 0 AND err MATCHES "^trilife: TRILIFE_VECTORS=sse9 [^\n]*\n$"))
  fail("TRILIFE_VECTORS=sse9 gave: ${out}${err}")
endif()
unset(ENV{TRILIFE_VECTORS})

# One board read as RLE: a ▲ and the two ▼ beside it, which blink under the default rule.
set(input ${WORK}/blinker.rle)
file(WRITE ${input} "x = 56, y = 28\n11$18b2obo!\n")
run_survey(--rule 2,4,2,4)
if(NOT (code EQUAL 0 AND out STREQUAL "period 2 from 1\n"))
  fail("--rule exited with ${code} and wrote: ${out}${err}")
endif()
run_survey(--rule 2,4,2,4 --generations 2)
if(NOT (code EQUAL 0 AND out STREQUAL "no repeat within 2\n"))
  fail("--rule with 2 generations exited with ${code} and wrote: ${out}${err}")
endif()
# Text that is not RLE: the reader's reason and where it stopped, and exit status 1.
file(WRITE ${input} "hello\n")
run_survey(--rule 2,4,2,4)
if(NOT (code EQUAL 1 AND out STREQUAL "" AND err MATCHES "^trilife-survey: line [0-9]+, column [0-9]+: [^\n]+\n$"))
  fail("bad RLE exited with ${code} and wrote: ${out}${err}")
endif()

# The objects of one board: the header and one row for the blinker; a rule with births on zero
# and text that is not RLE give one line and exit status 1.
file(WRITE ${input} "x = 56, y = 28\n11$18b2obo!\n")
run_survey(--objects --rule 2,4,2,4)
if(NOT (code EQUAL 0 AND out MATCHES
    "^code,kind,period,dx,dy,min_cells,max_cells,heat,x,y,by_wall,rules,speed,box_width,box_height,mod,volatility,strict_volatility,cell_periods\nxp2_[0-9a-z]+,oscillator,2,0,0,3,3,6\\.000,18,11,0,S[-0-9]+![0-9]*/B[-0-9]+![0-9]+ [0-9]+ rules,,3,2,1,1\\.000,1\\.000,2:6\n$"))
  fail("--objects exited with ${code} and wrote: ${out}${err}")
endif()
run_survey(--objects --rule 2,4,0,2)
if(NOT (code EQUAL 1 AND out STREQUAL "" AND err MATCHES "^trilife-survey: [^\n]+\n$"))
  fail("--objects with births on zero exited with ${code} and wrote: ${out}${err}")
endif()
file(WRITE ${input} "hello\n")
run_survey(--objects --rule 2,4,2,4)
if(NOT (code EQUAL 1 AND out STREQUAL "" AND err MATCHES "^trilife-survey: line [0-9]+, column [0-9]+: [^\n]+\n$"))
  fail("--objects on bad RLE exited with ${code} and wrote: ${out}${err}")
endif()
run_survey(--objects)
if(NOT (code EQUAL 2 AND err MATCHES "^trilife-survey: --objects needs --rule\nusage: "))
  fail("--objects alone exited with ${code} and wrote: ${out}${err}")
endif()

# A census: the header, one row per object, then the soups that exploded, stayed unresolved
# and settled; its counts by code are read into variables count_<code>, `prefix` before them.
function(read_census prefix)
  string(REPLACE "\n" ";" rows "${out}")
  list(POP_BACK rows last)
  list(POP_FRONT rows header)
  if(NOT (last STREQUAL "" AND header STREQUAL "code,kind,period,dx,dy,cells,count"))
    fail("a census wrote: ${out}")
  endif()
  list(LENGTH rows length)
  math(EXPR objects "${length} - 3")
  list(SUBLIST rows ${objects} 3 ends)
  if(NOT (ends MATCHES "^,exploded,,,,,[0-9]+;,unresolved,,,,,[0-9]+;,settled,,,,,[0-9]+$"))
    fail("a census ends with: ${ends}")
  endif()
  set(soups 0)
  foreach(row IN LISTS rows)
    if(NOT (row MATCHES "^([0-9a-z_]*),(still|oscillator|spaceship|exploded|unresolved|settled),[-0-9,]*,([0-9]+)$"))
      fail("a census row is malformed: ${row}")
    endif()
    set(key "${CMAKE_MATCH_1}${CMAKE_MATCH_2}")
    set(${prefix}_${key} ${CMAKE_MATCH_3} PARENT_SCOPE)
    set(keys ${keys} ${key})
    if(CMAKE_MATCH_1 STREQUAL "")
      math(EXPR soups "${soups} + ${CMAKE_MATCH_3}")
    endif()
  endforeach()
  set(${prefix}_keys ${keys} PARENT_SCOPE)
  set(${prefix}_soups ${soups} PARENT_SCOPE)
endfunction()

# Two ranges of soups add up, object by object and soup count by soup count, to one run over
# both, whatever the threads.
run_survey(--census --rule 2,4,3,5 --seed 3 --soups 70 --threads 2)
if(NOT (code EQUAL 0))
  fail("a census exited with ${code}: ${err}")
endif()
read_census(whole)
run_survey(--census --rule 2,4,3,5 --seed 3 --soups 25 --threads 1)
read_census(first)
run_survey(--census --rule 2,4,3,5 --seed 3 --first-soup 25 --soups 45)
read_census(second)
if(NOT (whole_soups EQUAL 70 AND first_soups EQUAL 25 AND second_soups EQUAL 45))
  fail("the censuses count ${whole_soups}, ${first_soups} and ${second_soups} soups")
endif()
list(LENGTH whole_keys distinct)
if(distinct LESS 6)
  fail("a census of 70 soups found only: ${whole_keys}")
endif()
set(keys ${whole_keys} ${first_keys} ${second_keys})
list(REMOVE_DUPLICATES keys)
foreach(key IN LISTS keys)
  foreach(part whole first second)
    if(NOT DEFINED ${part}_${key})
      set(${part}_${key} 0)
    endif()
  endforeach()
  math(EXPR sum "${first_${key}} + ${second_${key}}")
  if(NOT (sum EQUAL whole_${key}))
    fail("'${key}' counts ${first_${key}} + ${second_${key}} in two ranges, ${whole_${key}} in one")
  endif()
endforeach()

# A rule with births on zero neighbours makes no objects: one line, and exit status 1.
run_survey(--census --rule 2,4,0,2 --soups 3)
if(NOT (code EQUAL 1 AND out STREQUAL "" AND err MATCHES "^trilife-survey: [^\n]+\n$"))
  fail("a census with births on zero exited with ${code} and wrote: ${out}${err}")
endif()

# Standard input that cannot be read says so, and is not taken for text that is not RLE.
set(input ${WORK})  # a folder
run_survey(--rule 2,4,2,4)
if(NOT (code EQUAL 1 AND out STREQUAL "" AND err STREQUAL "trilife-survey: could not read standard input\n"))
  fail("a folder as standard input exited with ${code} and wrote: ${out}${err}")
endif()
unset(input)

# Output that cannot be written fails the command with one line, whatever it was writing. A
# full device is a Linux one; wine and Windows have none.
if(NOT EMULATOR AND EXISTS /dev/full)
  file(WRITE ${WORK}/blinker.rle "x = 56, y = 28\n11$18b2obo!\n")
  foreach(arguments "--version" "--help" "--rule;2,4,2,4" "--boards;1;--generations;5")
    execute_process(COMMAND ${SURVEY} ${arguments} INPUT_FILE ${WORK}/blinker.rle
      OUTPUT_FILE /dev/full RESULT_VARIABLE code ERROR_VARIABLE err)
    if(NOT (code EQUAL 1 AND err STREQUAL "trilife-survey: could not write to standard output\n"))
      fail("'${arguments}' into a full device exited with ${code} and wrote: ${err}")
    endif()
  endforeach()
  if(SEARCH)
    execute_process(COMMAND ${SURVEY} --search --rule 0,1,2,3 --period 2 --shift 2,0 --box 8,5
      OUTPUT_FILE /dev/full RESULT_VARIABLE code ERROR_VARIABLE err)
    if(NOT (code EQUAL 1 AND err STREQUAL "trilife-survey: could not write to standard output\n"))
      fail("a search into a full device exited with ${code} and wrote: ${err}")
    endif()
  endif()
  # Standard input closed.
  execute_process(COMMAND sh -c "exec 0<&-; \"$0\" --rule 2,4,2,4" ${SURVEY}
    RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT (code EQUAL 1 AND out STREQUAL "" AND err STREQUAL "trilife-survey: could not read standard input\n"))
    fail("a closed standard input exited with ${code} and wrote: ${out}${err}")
  endif()
endif()

# The search: one row per object with its rule range, then the rule's own row; a box too small
# says none; births on zero exit 1; SIGINT stops the solver and writes what was found so far.
# Where the solver is not built, the command says so and exits 2.
set(search --search --period 2 --shift 2,0)
run_survey(${search} --rule 0,1,2,3 --box 8,5 --all)
if(NOT SEARCH)
  if(NOT (code EQUAL 2 AND out STREQUAL "" AND err MATCHES "^trilife-survey: search not built"))
    fail("a search without the solver exited with ${code} and wrote: ${out}${err}")
  endif()
  return()
endif()
if(NOT (code EQUAL 0 AND out MATCHES "^code,kind,period,dx,dy,cells,rules\n"
        AND out MATCHES "\nxq2_2105,spaceship,2,2,0,4,S0!123/B2!013 1 rules\n"
        AND out MATCHES "\n,none in this box,2,2,0,,S0/B2\n$"))
  fail("a search exited with ${code} and wrote: ${out}${err}")
endif()
run_survey(${search} --rule 0,1,2,3 --box 3,3 --rle)
if(NOT (code EQUAL 0 AND out STREQUAL "code,kind,period,dx,dy,cells,rules,rle\n,none in this box,2,2,0,,S0/B2,\n"))
  fail("a search of a box too small exited with ${code} and wrote: ${out}${err}")
endif()
run_survey(${search} --rule 2,4,0,3 --box 5,5)
if(NOT (code EQUAL 1 AND out STREQUAL "" AND err MATCHES "^trilife-survey: [^\n]+\n$"))
  fail("a search with births on zero exited with ${code} and wrote: ${out}${err}")
endif()
execute_process(COMMAND sh -c "\"$0\" --search --rule 1,2,2,3 --period 5 --shift 2,0 --box 10,7 & sleep 1; kill -INT $!; wait $!" ${SURVEY}
  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT (code EQUAL 0 AND out STREQUAL "code,kind,period,dx,dy,cells,rules\n,unknown (interrupted),5,2,0,,S1/B2\n"))
  fail("an interrupted search exited with ${code} and wrote: ${out}${err}")
endif()
