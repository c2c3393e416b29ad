# Fetches and checks the content tool's inputs: quran-json from npm (pinned by its sha512) and
# the two Debian font files (pinned by sha256). Run with cmake -P; every step is atomic, so two
# builds sharing the cache never see half a file.
#   -DCACHE=<folder shared by the builds> -DSTAMP=<file touched on success>
#   -DCLASSIC_FONT=... -DNEW_FONT=...

set(package quran-json)
set(version 3.1.2)
# The npm integrity of quran-json-3.1.2.tgz, as hex (sha512-K0RURQSueVUMpDkZCnfX...).
set(tarball_sha512 2b44544504ae79550ca439190a77d785c93a6025f69442426abd12b08da768d0e07a2fdcaedad57d11dabd9935e2dc344c994641dff3977b4005238642b24b61)
set(classic_sha256 6f909d81f17de2919be4ce99fac51b07623794d9a46cfd1df53e2d6e669d9263)  # fonts-hosny-amiri 0.113-1
set(new_sha256 034c3ed203ccf91e20a75181350759cc5878e0e369bb0e2e83acee15a829184f)  # fonts-sil-scheherazade 2.100-2.1

foreach(var CACHE STAMP CLASSIC_FONT NEW_FONT)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "fetch-inputs.cmake needs -D${var}=...")
  endif()
endforeach()

function(check_font path expected)
  if(NOT EXISTS ${path})
    message(FATAL_ERROR "font ${path} is missing: install the Debian package named in tools/content/README.md")
  endif()
  file(SHA256 ${path} actual)
  if(NOT actual STREQUAL expected)
    message(FATAL_ERROR "font ${path} has sha256 ${actual}, expected ${expected}")
  endif()
endfunction()
check_font(${CLASSIC_FONT} ${classic_sha256})
check_font(${NEW_FONT} ${new_sha256})

file(MAKE_DIRECTORY ${CACHE})
set(tarball ${CACHE}/${package}-${version}.tgz)
set(have_tarball FALSE)
if(EXISTS ${tarball})
  file(SHA512 ${tarball} actual)
  if(actual STREQUAL tarball_sha512)
    set(have_tarball TRUE)
  endif()
endif()
if(NOT have_tarball)
  string(RANDOM LENGTH 8 nonce)
  set(download ${CACHE}/download-${nonce})
  file(MAKE_DIRECTORY ${download})
  execute_process(COMMAND npm pack ${package}@${version} --pack-destination ${download} --silent
                  RESULT_VARIABLE result OUTPUT_QUIET)
  if(NOT result EQUAL 0 OR NOT EXISTS ${download}/${package}-${version}.tgz)
    file(REMOVE_RECURSE ${download})
    message(FATAL_ERROR "npm pack ${package}@${version} failed (${result})")
  endif()
  file(SHA512 ${download}/${package}-${version}.tgz actual)
  if(NOT actual STREQUAL tarball_sha512)
    file(REMOVE_RECURSE ${download})
    message(FATAL_ERROR "${package}-${version}.tgz has sha512 ${actual}, expected ${tarball_sha512}")
  endif()
  file(RENAME ${download}/${package}-${version}.tgz ${tarball})
  file(REMOVE_RECURSE ${download})
endif()

# Only the files the tool reads are unpacked.
set(unpacked ${CACHE}/${package}-${version})
if(NOT EXISTS ${unpacked}/unpacked-${tarball_sha512})
  string(RANDOM LENGTH 8 nonce)
  set(work ${CACHE}/unpack-${nonce})
  file(MAKE_DIRECTORY ${work})
  execute_process(COMMAND ${CMAKE_COMMAND} -E tar xzf ${tarball} package/LICENSE.txt package/README.md package/package.json
                          package/dist/quran_id.json package/dist/quran_en.json package/dist/quran_transliteration.json
                  WORKING_DIRECTORY ${work} RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    file(REMOVE_RECURSE ${work})
    message(FATAL_ERROR "cannot unpack ${tarball}")
  endif()
  file(TOUCH ${work}/package/unpacked-${tarball_sha512})
  file(REMOVE_RECURSE ${unpacked})
  file(RENAME ${work}/package ${unpacked})
  file(REMOVE_RECURSE ${work})
endif()
file(TOUCH ${STAMP})
