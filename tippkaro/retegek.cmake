# Fails when an include of the card game points to a higher layer.
#   cmake -DFORRAS=<the tippkaro folder> -P retegek.cmake
# The layers, lowest first: a file includes from its own layer and the ones below. The qt/,
# widgets/ and tests/ folders belong to the layer they are in.
set(retegek game ai net table host settings ui)

file(GLOB_RECURSE fajlok RELATIVE "${FORRAS}" "${FORRAS}/*.h" "${FORRAS}/*.cpp")
set(hibak "")
foreach(fajl IN LISTS fajlok)
  string(REGEX MATCH "^[^/]+" reteg "${fajl}")
  list(FIND retegek "${reteg}" szint)
  if(szint EQUAL -1)
    string(APPEND hibak "\n  ${fajl}: its folder is in no layer")
    continue()
  endif()
  file(STRINGS "${FORRAS}/${fajl}" sorok REGEX "^[ \t]*#[ \t]*include[ \t]*\"tippkaro/")
  foreach(sor IN LISTS sorok)
    string(REGEX MATCH "\"tippkaro/([^/\"]+)" talalat "${sor}")
    list(FIND retegek "${CMAKE_MATCH_1}" celszint)
    if(celszint EQUAL -1 OR celszint GREATER szint)
      string(APPEND hibak "\n  ${fajl}: ${sor}")
    endif()
  endforeach()
endforeach()

list(JOIN retegek " " sorrend)
if(hibak)
  message(FATAL_ERROR "Includes pointing to a higher layer (lowest first: ${sorrend}):${hibak}")
endif()
list(LENGTH fajlok db)
message(STATUS "${db} files, every include points to its own layer or a lower one")
