// The kit's first source; replaced by the kit itself.
namespace mgkit {}
