# Run by the build (cmake -P): copies FILES into the folder SITE and writes the service worker
# from WORKER, with the list of the files it keeps and a cache name made of the program's VERSION
# and a digest of every file.
file(REMOVE_RECURSE ${SITE})
file(MAKE_DIRECTORY ${SITE})
set(names "")
set(digests "")
foreach(file IN LISTS FILES)
    cmake_path(GET file FILENAME name)
    file(COPY_FILE ${file} ${SITE}/${name})
    file(SHA256 ${file} digest)
    string(APPEND digests "${name} ${digest}\n")
    list(APPEND names "'${name}'")
endforeach()
string(SHA256 digest "${digests}")
string(SUBSTRING ${digest} 0 12 digest)
set(CACHE_NAME "bandivo-${VERSION}-${digest}")
list(JOIN names ",\n    " SITE_FILES)
configure_file(${WORKER} ${SITE}/service-worker.js @ONLY)
