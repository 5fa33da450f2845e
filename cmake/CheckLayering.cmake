# Checks the order of the rooms under src/: a room may include headers of the rooms below it.
# An include of a room above is an arrow running back up; the few known ones are listed in
# ALLOWED_BACK with the reason they stay, and any other fails the check, naming the file and
# line. Only src/app may include app/ headers.
# Usage: cmake -DSOURCE_ROOT=<repo>/src -P CheckLayering.cmake
if(NOT SOURCE_ROOT)
  message(FATAL_ERROR "CheckLayering: SOURCE_ROOT is not set")
endif()

# Bottom to top. The panel kit (scenes/kit) is a room of its own under the game; the scene
# builders (the rest of scenes/) sit at the top, below the app.
set(ROOMS engine platform hosting catalog kit profile ads audio match wardrobe looks menus freemode scenes app)

# Arrows that run back up, as "from>to". Keep this list short: each one is a loop in the rooms.
set(ALLOWED_BACK
  audio>match      # the match's sounds read the match's state
  looks>menus      # the lookbook panel is built with the menus' window
  match>looks      # the result panel's Save photo
  match>menus      # the match's loading screen and top bar are the menus'
  match>wardrobe   # the match builds and drives its wardrobe
)

function(room_of path out)
  if(path MATCHES "^scenes/kit/")
    set(${out} kit PARENT_SCOPE)
  elseif(path MATCHES "^([a-z_]+)/")
    set(${out} "${CMAKE_MATCH_1}" PARENT_SCOPE)
  else()
    set(${out} "" PARENT_SCOPE)
  endif()
endfunction()

file(GLOB_RECURSE sources RELATIVE "${SOURCE_ROOT}" "${SOURCE_ROOT}/*.h" "${SOURCE_ROOT}/*.cpp")
set(offences "")
set(seen_back "")
set(unknown "")
foreach(rel IN LISTS sources)
  room_of("${rel}" from)
  list(FIND ROOMS "${from}" from_rank)
  if(from_rank EQUAL -1)
    list(APPEND unknown "src/${rel} is in no room of the layering (add its folder to ROOMS)")
    continue()
  endif()
  file(STRINGS "${SOURCE_ROOT}/${rel}" hits REGEX "^[ \t]*#[ \t]*include[ \t]*\"[a-z_]+/")
  foreach(hit IN LISTS hits)
    if(NOT hit MATCHES "\"([^\"]+)\"")
      continue()
    endif()
    set(target "${CMAKE_MATCH_1}")
    room_of("${target}" to)
    list(FIND ROOMS "${to}" to_rank)
    if(to_rank EQUAL -1 OR to STREQUAL from)
      continue()
    endif()
    if(to STREQUAL "app" AND NOT from STREQUAL "app")
      list(APPEND offences "src/${rel}: includes ${target}: only src/app may include app/ headers")
    elseif(to_rank GREATER from_rank)
      set(arrow "${from}>${to}")
      list(APPEND seen_back "${arrow}")
      list(FIND ALLOWED_BACK "${arrow}" allowed)
      if(allowed EQUAL -1)
        list(APPEND offences "src/${rel}: includes ${target}: ${from} is below ${to}")
      endif()
    endif()
  endforeach()
endforeach()

if(unknown)
  list(JOIN unknown "\n  " text)
  message(FATAL_ERROR "layering:\n  ${text}")
endif()
if(offences)
  list(JOIN offences "\n  " text)
  string(REPLACE ";" " < " order "${ROOMS}")
  message(FATAL_ERROR "layering: includes that run back up the rooms (${order}):\n  ${text}")
endif()
list(REMOVE_DUPLICATES seen_back)
list(LENGTH seen_back back)
list(LENGTH sources count)
message(STATUS "layering: ${count} sources checked; ${back} known arrow(s) back up: ${seen_back}")
