// Reading a birth-data file whole, after checking what the path names.
#include "birthfiles/file_bytes.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace orvano::birthfiles {
namespace {

std::string SizeText(std::size_t bytes) {
  return bytes % (std::size_t{1} << 20) == 0 ? std::to_string(bytes >> 20) + " MiB"
                                             : std::to_string(bytes) + " bytes";
}

class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  int get() const { return fd_; }

 private:
  int fd_;
};

}  // namespace

std::optional<std::string> ReadFileBytes(const std::string& path, std::size_t limit, std::string& error,
                                         BeyondLimit beyond) {
  const std::string quoted = "'" + path + "'";
  // O_NONBLOCK so that opening a FIFO without a writer does not wait; the
  // type is checked on the open descriptor, so the path cannot change between.
  const Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (file.get() < 0) {
    error = "cannot open " + quoted + ": " + std::strerror(errno);
    return std::nullopt;
  }
  struct stat status {};
  if (::fstat(file.get(), &status) != 0) {
    error = "cannot read " + quoted + ": " + std::strerror(errno);
    return std::nullopt;
  }
  if (!S_ISREG(status.st_mode)) {
    error = quoted + " is not a plain file";
    return std::nullopt;
  }
  const bool tooLong = status.st_size < 0 || static_cast<unsigned long long>(status.st_size) > limit;
  if (tooLong && beyond == BeyondLimit::kRefuse) {
    error = quoted + " is larger than " + SizeText(limit);
    return std::nullopt;
  }
  std::string bytes(tooLong ? limit : static_cast<std::size_t>(status.st_size), '\0');
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t got = ::read(file.get(), bytes.data() + done, bytes.size() - done);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      error = "cannot read " + quoted + ": " + std::strerror(errno);
      return std::nullopt;
    }
    if (got == 0) break;  // the file shrank while it was read
    done += static_cast<std::size_t>(got);
  }
  bytes.resize(done);
  return bytes;
}

}  // namespace orvano::birthfiles
