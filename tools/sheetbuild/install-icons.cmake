# Installs the icon packages once per lock file: into DEST (a folder named by the lock file's hash)
# unless an earlier build installed them there, then touches STAMP for this build.
#   cmake -DPACKAGE_DIR=<folder with package.json and package-lock.json> -DDEST=<folder> -DSTAMP=<file> -P install-icons.cmake
if(NOT EXISTS "${DEST}/node_modules/.package-lock.json")
  string(RANDOM LENGTH 8 suffix)
  set(staging "${DEST}.partial-${suffix}")
  file(REMOVE_RECURSE "${staging}")
  file(MAKE_DIRECTORY "${staging}")
  file(COPY "${PACKAGE_DIR}/package.json" "${PACKAGE_DIR}/package-lock.json" DESTINATION "${staging}")
  execute_process(COMMAND npm ci --ignore-scripts --no-audit --no-fund
                  WORKING_DIRECTORY "${staging}" RESULT_VARIABLE npm_result)
  if(NOT npm_result EQUAL 0)
    file(REMOVE_RECURSE "${staging}")
    message(FATAL_ERROR "npm ci of the icon packages failed (${npm_result})")
  endif()
  # Another build may have finished the same install meanwhile; either copy is the same.
  if(EXISTS "${DEST}/node_modules/.package-lock.json")
    file(REMOVE_RECURSE "${staging}")
  else()
    file(REMOVE_RECURSE "${DEST}")
    file(RENAME "${staging}" "${DEST}")
  endif()
endif()
file(TOUCH "${STAMP}")
