// orvano-cli: the horoscope engine from the command line.
#include <iostream>

#include "cli/cli_app.h"

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  return orvano::cli::RunCli(argc, argv, std::cin, std::cout, std::cerr);
}
