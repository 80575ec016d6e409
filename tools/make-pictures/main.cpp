// make-pictures FOLDER: writes the program's icon files into FOLDER.
#include "Pictures.h"

#include <exception>
#include <iostream>

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: make-pictures FOLDER\n";
    return 2;
  }
  try {
    pictures::WritePictures(argv[1]);
  } catch (const std::exception& e) {
    std::cerr << "make-pictures: " << e.what() << '\n';
    return 1;
  }
  return 0;
}
