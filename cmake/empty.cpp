// A folder with no sources yet still makes its object library.
