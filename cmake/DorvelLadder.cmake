# SPDX-License-Identifier: MIT
# The libraries form ladders and may only link down them. The app's:
#   base, platform, protocol, records, core (the transport), ui, masks, the feature folders, scenes,
#   main.
# The server's, over the protocol and records it shares with the app:
#   base, http, storage, sessions, actions, main (and the app's libraries above all of them).
# dorvel_check_ladder(RUNGS "t1 t2" "t3" ...) takes the rungs from the bottom up, each a
# space-separated list of targets; targets on one rung may link each other. It stops the
# configure step when a target links one on a higher rung, directly or through an INTERFACE
# library, and names both. Targets not on the ladder (Qt, tests) are not checked, and a rung's
# target that does not exist in this build (DORVEL_BUILD_APP off) is skipped.
function(dorvel_check_ladder)
  cmake_parse_arguments(L "" "" "RUNGS" ${ARGN})
  set(index 0)
  foreach(rung IN LISTS L_RUNGS)
    separate_arguments(targets UNIX_COMMAND "${rung}")
    foreach(target IN LISTS targets)
      set(rung_of_${target} ${index})
    endforeach()
    math(EXPR index "${index} + 1")
  endforeach()

  set(problems "")
  foreach(rung IN LISTS L_RUNGS)
    separate_arguments(targets UNIX_COMMAND "${rung}")
    foreach(target IN LISTS targets)
      if(NOT TARGET ${target})
        continue()
      endif()
      get_target_property(type ${target} TYPE)
      set(links "")
      if(NOT type STREQUAL "INTERFACE_LIBRARY")
        get_target_property(direct ${target} LINK_LIBRARIES)
        if(direct)
          list(APPEND links ${direct})
        endif()
      endif()
      get_target_property(usage ${target} INTERFACE_LINK_LIBRARIES)
      if(usage)
        list(APPEND links ${usage})
      endif()
      # target_link_libraries(PRIVATE) on a static library also shows up as $<LINK_ONLY:x>.
      list(TRANSFORM links REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1")
      list(REMOVE_DUPLICATES links)
      foreach(link IN LISTS links)
        if(DEFINED rung_of_${link} AND rung_of_${link} GREATER rung_of_${target})
          string(APPEND problems "\n  ${target} links ${link}, a higher layer")
        endif()
      endforeach()
    endforeach()
  endforeach()
  if(problems)
    message(FATAL_ERROR "dorvel_check_ladder: a lower layer links a higher one:${problems}")
  endif()
endfunction()
