/* The floor under `wellrun chart`: a static program that does nothing but
 * start, read a finished PNG file and write its bytes to another file. A
 * chart process can never be faster than this one writing the same image;
 * bench/startup.sh times both the same way.
 *
 * Usage: png-floor IMAGE OUTPUT   (exit status 0 when every byte was written)
 */
#include <fcntl.h>
#include <unistd.h>

static unsigned char bytes[1 << 20];

int main(int argc, char** argv) {
  if (argc != 3) return 2;
  const int in = open(argv[1], O_RDONLY | O_CLOEXEC);
  if (in < 0) return 1;
  size_t size = 0;
  for (;;) {
    const ssize_t got = read(in, bytes + size, sizeof bytes - size);
    if (got < 0) return 1;
    if (got == 0) break;
    size += (size_t)got;
    if (size == sizeof bytes) return 1; /* far larger than any chart */
  }
  close(in);
  const int out = open(argv[2], O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (out < 0) return 1;
  for (size_t done = 0; done < size;) {
    const ssize_t put = write(out, bytes + done, size - done);
    if (put <= 0) return 1;
    done += (size_t)put;
  }
  return close(out) == 0 ? 0 : 1;
}
