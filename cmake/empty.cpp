// Keeps a library buildable before its first source file exists.
