# Run by `cmake --install` after the program and its libraries are in place: moves each one's debug
# information into <folder>/.debug/<name>.debug and leaves a debug link to it in the stripped file.
# KELVANE_INSTALLED_BINARIES (relative to the prefix), KELVANE_OBJCOPY and KELVANE_READELF are set
# by the install rule before this script.
foreach(relative IN LISTS KELVANE_INSTALLED_BINARIES)
    set(file "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/${relative}")
    if(NOT EXISTS "${file}")
        message(FATAL_ERROR "Not installed: ${file}")
    endif()
    execute_process(COMMAND "${KELVANE_READELF}" --section-headers --wide "${file}"
        OUTPUT_VARIABLE sections COMMAND_ERROR_IS_FATAL ANY)
    # A file left up to date by an earlier install is stripped already; splitting it again would
    # overwrite its symbols with an empty file.
    if(sections MATCHES "\\.gnu_debuglink" OR NOT sections MATCHES "\\.debug_info")
        continue()
    endif()
    get_filename_component(folder "${file}" DIRECTORY)
    get_filename_component(name "${file}" NAME)
    set(symbols "${folder}/.debug/${name}.debug")
    file(MAKE_DIRECTORY "${folder}/.debug")
    message(STATUS "Symbols: ${symbols}")
    execute_process(COMMAND "${KELVANE_OBJCOPY}" --only-keep-debug "${file}" "${symbols}" COMMAND_ERROR_IS_FATAL ANY)
    file(CHMOD "${symbols}" PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
    execute_process(COMMAND "${KELVANE_OBJCOPY}" --strip-debug --strip-unneeded "--add-gnu-debuglink=${symbols}" "${file}"
        COMMAND_ERROR_IS_FATAL ANY)
endforeach()
