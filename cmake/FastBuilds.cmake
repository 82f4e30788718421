# Uses ccache and mold where they are installed, and names the headers worth precompiling.

find_program(CCACHE ccache)
if(CCACHE)
  # With these settings, checkouts in different folders share one cache.
  set(CMAKE_CXX_COMPILER_LAUNCHER
      ${CMAKE_COMMAND} -E env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()

set(SORTIE_COMMON_HEADERS <algorithm> <array> <cmath> <functional> <map> <memory> <optional> <span>
    <string> <unordered_map> <vector>)
