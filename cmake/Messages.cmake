# crosstown_messages(<name>): a library of the Protocol Buffers code for every .proto file below the current folder.
# A file is imported, and its header included, by its path from the folder "schemas" that it lies in.
function(crosstown_messages name)
  file(GLOB_RECURSE schemas CONFIGURE_DEPENDS *.proto)
  list(TRANSFORM schemas REPLACE "^(.*/schemas)/.*$" "--proto_path=\\1" OUTPUT_VARIABLE import_paths)
  list(REMOVE_DUPLICATES import_paths)

  set(folder ${CMAKE_CURRENT_BINARY_DIR}/${name})
  list(TRANSFORM schemas REPLACE "^.*/schemas/(.*)\\.proto$" "${folder}/\\1.pb.cc" OUTPUT_VARIABLE sources)
  list(TRANSFORM sources REPLACE "\\.cc$" ".h" OUTPUT_VARIABLE headers)
  file(MAKE_DIRECTORY ${folder})
  add_custom_command(OUTPUT ${sources} ${headers} DEPENDS ${schemas} VERBATIM
                     COMMAND protobuf::protoc ${import_paths} --cpp_out=${folder} ${schemas})

  add_library(${name} STATIC ${sources} ${headers})
  target_compile_options(${name} PRIVATE -w)
  target_include_directories(${name} SYSTEM PUBLIC ${folder})
  target_link_libraries(${name} PUBLIC protobuf::libprotobuf)
endfunction()
