# Lists the named ids of src/protocol for the timeline and the scenarios, so that each is written
# only once.

file(GLOB protocol_headers CONFIGURE_DEPENDS src/protocol/*.h)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${protocol_headers})

set(id_pattern "^  ((UI|FX|MOUSE|EFFECT|INVOKE|CITY|CARD|SCRAMBLE|LOGIN|HINT)_[A-Z0-9_]+) = ([0-9]+),")
set(id_rows "")
foreach(header ${protocol_headers})
  file(STRINGS ${header} lines REGEX ${id_pattern})
  foreach(line ${lines})
    if(line MATCHES ${id_pattern})
      string(APPEND id_rows "{\"${CMAKE_MATCH_2}\", \"${CMAKE_MATCH_1}\", ${CMAKE_MATCH_3}},\n")
    endif()
  endforeach()
endforeach()
file(CONFIGURE OUTPUT generated/id_names.inc CONTENT "${id_rows}")
