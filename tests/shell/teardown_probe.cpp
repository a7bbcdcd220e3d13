// Stands for a program whose toolkit teardown never ends: the bounded
// teardown must still end it, with the exit code it was given.
#include <unistd.h>

#include "shell/bounded_teardown.h"

int main() {
  soribe::BoundTeardown(3);
  for (;;) pause();
}
