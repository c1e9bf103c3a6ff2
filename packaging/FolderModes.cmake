# Run by CPack on the tree it has installed to package, before it packs it:
# every folder 0755. CMake makes an installation's folders under the umask
# of whoever runs it, which would leave them 0700 under a umask of 077.
file(CHMOD_RECURSE "${CPACK_TEMPORARY_DIRECTORY}"
     DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
