# add_layer(<folder> [<folder below>...]) makes the library qf_<folder> from src/<folder>.
#
# src/ itself is on no include path. Each layer publishes a directory that holds only a link to its
# own folder, so an include that runs against the layers does not compile.
function(add_layer name)
    set(folder ${PROJECT_SOURCE_DIR}/src/${name})
    set(published ${PROJECT_BINARY_DIR}/include/${name})
    file(MAKE_DIRECTORY ${published})
    file(CREATE_LINK ${folder} ${published}/${name} SYMBOLIC)

    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    list(TRANSFORM ARGN PREPEND qf_ OUTPUT_VARIABLE below)

    add_library(qf_${name} STATIC ${sources})
    target_include_directories(qf_${name} PUBLIC ${published})
    target_link_libraries(qf_${name} PUBLIC ${below})
endfunction()

# add_program(<name> <folder> <library>...) makes build/<name> from the sources in a folder.
function(add_program name folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
    add_executable(${name} ${sources})
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/${folder})
    target_link_libraries(${name} PRIVATE ${ARGN})
endfunction()
