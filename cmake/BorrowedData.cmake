# Instrumented bakers would crawl, and cross-built ones cannot run here, so a sanitized or cross build uses the data of
# a plain build, the lender: pictures and sounds are the same on every machine. The lender bakes them itself (`make`
# has it do so first); this build only checks that they are there, since a build started from inside this one would
# race whatever builds the lender, and would make a build where none was asked for.
option(ARMAVOX_SANITIZED "This is the sanitize preset's build" OFF)
if(ARMAVOX_SANITIZED OR CMAKE_CROSSCOMPILING)
    set(ARMAVOX_BORROWED_DATA ON)
else()
    set(ARMAVOX_BORROWED_DATA OFF)
    return()
endif()

set(ARMAVOX_DATA_LENDER ${PROJECT_SOURCE_DIR}/build CACHE PATH "The plain build whose baked pictures and sounds are used")
file(MAKE_DIRECTORY ${ARMAVOX_DATA_LENDER}/data)
file(CREATE_LINK ${ARMAVOX_DATA_LENDER}/data ${ARMAVOX_DATA_DIR} SYMBOLIC)

set(lent ${ARMAVOX_DATA_LENDER}/data/art/index.json ${ARMAVOX_DATA_LENDER}/data/sounds)
add_custom_target(art ALL
    COMMAND sh -c "for lent; do [ -e \"$lent\" ] && continue; echo \"$lent is missing: bake it in $0 first\" >&2; exit 1; done"
        ${ARMAVOX_DATA_LENDER} ${lent}
    COMMENT "Checking the pictures and sounds baked in ${ARMAVOX_DATA_LENDER}" VERBATIM)
add_custom_target(sounds)
add_dependencies(sounds art)
