# cmake -DOBJDUMP=... -DNM=... -DLIBRARY=libnumtext.a [-DSANITIZED=ON] -P check_numtext.cmake
#
# Fails on any x87, MMX or SSE instruction (or register) in the code, any
# call to the compiler's software floating point (what -mgeneral-regs-only
# turns a double into on some targets), any static constructor section, and
# any undefined reference to the heap. SANITIZED skips the constructors,
# which the sanitizers add.
foreach(tool OBJDUMP NM LIBRARY)
  if(NOT ${tool})
    message(FATAL_ERROR "check_numtext.cmake needs -D${tool}=...")
  endif()
endforeach()

function(run out)
  execute_process(COMMAND ${ARGN} OUTPUT_VARIABLE text ERROR_VARIABLE error RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${ARGN} failed: ${error}")
  endif()
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

set(faults "")

# The code: an x87 mnemonic (all begin with f, no integer one does), or an
# operand in an x87, MMX or vector register.
run(code ${OBJDUMP} -d --no-show-raw-insn ${LIBRARY})
string(REPLACE "\n" ";" lines "${code}")
set(function "?")
set(instructions 0)
foreach(line IN LISTS lines)
  if(line MATCHES "^[0-9a-f]+ <(.*)>:$")
    set(function "${CMAKE_MATCH_1}")
  elseif(line MATCHES "^ +[0-9a-f]+:\t([a-z0-9.]+)(.*)$")
    math(EXPR instructions "${instructions} + 1")
    set(mnemonic "${CMAKE_MATCH_1}")
    set(operands "${CMAKE_MATCH_2}")
    if(mnemonic MATCHES "^f" OR mnemonic STREQUAL "emms" OR operands MATCHES "%(xmm|ymm|zmm|st|mm)[0-9(]?")
      string(APPEND faults "  ${function}: ${mnemonic}${operands}\n")
    endif()
  endif()
endforeach()
if(instructions EQUAL 0)
  message(FATAL_ERROR "no instructions found in ${LIBRARY}: the check reads nothing")
endif()

# Static constructors: the ELF and the PE/COFF sections that hold them.
if(NOT SANITIZED)
  run(headers ${OBJDUMP} -h ${LIBRARY})
  string(REGEX MATCHALL "[ \t](\\.init_array|\\.ctors|\\.preinit_array)[^ \t\n]*" constructors "${headers}")
  foreach(section IN LISTS constructors)
    string(APPEND faults "  a static constructor section:${section}\n")
  endforeach()
endif()

# Undefined references: software floating point (__muldf3, __floatdidf,
# __fixdfdi...), and the allocation and release functions of C and C++.
run(undefined ${NM} -u ${LIBRARY})
string(REPLACE "\n" ";" symbols "${undefined}")
foreach(line IN LISTS symbols)
  string(REGEX REPLACE "^.*[ \t]" "" symbol "${line}")
  string(REGEX REPLACE "^_(__)" "\\1" plain "${symbol}")  # 32-bit Windows adds a leading _
  if(plain MATCHES "^__([a-z]+(sf|df|xf|tf|hf)[0-9]?|float[a-z]+|fix[a-z]+|pow[a-z0-9]+)$")
    string(APPEND faults "  software floating point: ${symbol}\n")
  elseif(plain MATCHES "^_?(malloc|calloc|realloc|free|_Znw[jmy].*|_Zna[jmy].*|_Zdl.*|_Zda.*)$")
    string(APPEND faults "  a call into the heap: ${symbol}\n")
  endif()
endforeach()

if(NOT faults STREQUAL "")
  message(FATAL_ERROR "${LIBRARY} holds what numtext must not:\n${faults}")
endif()
if(SANITIZED)
  message(STATUS "${LIBRARY}: ${instructions} instructions, none floating-point; no heap")
else()
  message(STATUS "${LIBRARY}: ${instructions} instructions, none floating-point; no static constructor; no heap")
endif()
