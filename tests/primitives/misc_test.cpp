// Unit tests of the Bit, Random, Timer, Math, MathL and Dos primitives.  The
// console tests run GetCh and BreakOff in a child whose standard input is
// a pseudo-terminal, and look at the terminal's settings from the master.

#include "prim_support.h"

#include <fcntl.h>
#include <limits.h>
#include <math.h>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/ioctl.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <termios.h>

using namespace prim;
using testing::ExitedWithCode;

namespace {

TEST(Bit, WordOperations) {
  const struct {
    primfun *prim;
    int32_t a, b, r;
  } cases[] = {
      {BitAnd, 0xf0f0, 0xff00, 0xf000}, {BitAnd, -1, INT_MIN, INT_MIN},
      {BitOr, 0xf0f0, 0xff00, 0xfff0},  {BitXor, 0xf0f0, 0xff00, 0x0ff0},
      {BitNot, 0, 0, -1},               {BitNot, INT_MAX, 0, INT_MIN},
  };
  for (const auto &c : cases)
    EXPECT_EQ(int_result(c.prim, {cell(c.a), cell(c.b)}), c.r);
}

TEST(RandomAndTimer, RandomStaysInRange) {
  call(Randomize, {});
  int32_t first = int_result(Random, {});
  bool varies = false;
  for (int k = 0; k < 100; k++) {
    int32_t r = int_result(Random, {});
    EXPECT_GE(r, 0);
    varies |= r != first;
  }
  EXPECT_TRUE(varies);
}

TEST(RandomAndTimer, TimerGivesSecondsThenMicroseconds) {
  struct timeval before, after;
  value t[2];
  gettimeofday(&before, nullptr);
  EXPECT_EQ(call(TimerGetTime, {cell(t)}), 0);
  gettimeofday(&after, nullptr);
  EXPECT_GE(t[0].i, before.tv_sec);
  EXPECT_LE(t[0].i, after.tv_sec);
  EXPECT_GE(t[1].i, 0);
  EXPECT_LT(t[1].i, 1000000);
}

TEST(Math, SinglePrecisionFunctions) {
  const struct {
    primfun *prim;
    float x, y;  // y only for MathAtan2, whose cells are y then x
    double r;
  } cases[] = {
      {MathSqrt, 2, 0, 1.4142135623730951}, {MathSin, 0.5, 0, 0.479425538604203},
      {MathCos, 0.5, 0, 0.8775825618903728}, {MathTan, 0.5, 0, 0.5463024898437905},
      {MathExp, 1, 0, 2.718281828459045},    {MathLn, 10, 0, 2.302585092994046},
      {MathAtan2, 1, -1, 2.356194490192345}, {MathAtan2, -1, 1, -0.7853981633974483},
  };
  for (const auto &c : cases)
    EXPECT_FLOAT_EQ(float_result(c.prim, {fcell(c.x), fcell(c.y)}), (float) c.r);
  EXPECT_TRUE(isnan(float_result(MathLn, {fcell(-1)})));
}

TEST(Math, DoublePrecisionFunctions) {
  const struct {
    primfun *prim;
    double x, y;  // y only for MathLAtan2, whose cells are y then x
    double r;
  } cases[] = {
      {MathLSqrt, 2, 0, 1.4142135623730951}, {MathLSin, 0.5, 0, 0.479425538604203},
      {MathLCos, 0.5, 0, 0.8775825618903728}, {MathLTan, 0.5, 0, 0.5463024898437905},
      {MathLExp, 1, 0, 2.718281828459045},    {MathLLn, 10, 0, 2.302585092994046},
      {MathLAtan2, 1, -1, 2.356194490192345}, {MathLAtan2, -1, 1, -0.7853981633974483},
  };
  for (const auto &c : cases)
    EXPECT_DOUBLE_EQ(
        double_result(c.prim, {dlo(c.x), dhi(c.x), dlo(c.y), dhi(c.y)}), c.r);
  EXPECT_TRUE(isnan(double_result(MathLSqrt, {dlo(-1), dhi(-1)})));
  EXPECT_EQ(double_result(MathLLn, {dlo(0), dhi(0)}), -INFINITY);
}

int32_t getch() { return int_result(GetCh, {}); }

// With standard input from path: BreakOff, then one ReadChar and four
// GetCh, reported on standard error.
void read_redirected_input(const char *path) {
  freopen(path, "r", stdin);
  call(BreakOff, {});
  uint8_t first = 0;
  call(ReadChar, {cell(stdin), cell(&first)});
  int32_t b = getch(), c = getch(), end = getch();
  fprintf(stderr, "%c%c%c %d %d", first, b, c, end, getch());
  exit(0);
}

TEST(Dos, GetChReadsBytesOfAnInputThatIsNoTerminal) {
  char path[] = "/tmp/prim_getch_XXXXXX";
  int fd = mkstemp(path);
  ASSERT_EQ(write(fd, "abc", 3), 3);
  close(fd);
  // ReadChar on stdin and GetCh share one stream: nothing is skipped.
  EXPECT_EXIT(read_redirected_input(path), ExitedWithCode(0), "abc 4 4");
  unlink(path);
}

// A pseudo-terminal pair; the child runs with the slave as its controlling
// terminal and standard input and output.
struct pty {
  int master = -1;
  pid_t child = -1;

  // child stays -1 when the system has no pseudo-terminal to give.
  explicit pty(void (*body)()) {
    master = posix_openpt(O_RDWR | O_NOCTTY);
    if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0) return;
    const char *slave = ptsname(master);
    child = fork();
    if (child == 0) {
      setsid();
      int fd = open(slave, O_RDWR);
      ioctl(fd, TIOCSCTTY, 0);
      dup2(fd, 0);
      dup2(fd, 1);
      close(fd);
      close(master);
      body();
      _exit(0);
    }
  }
  ~pty() { close(master); }

  tcflag_t lflag() const {
    struct termios t;
    tcgetattr(master, &t);
    return t.c_lflag;
  }
  // Waits up to five seconds for the terminal's ECHO flag to go off.
  bool echo_goes_off() const {
    for (int k = 0; k < 500; k++) {
      if (!(lflag() & ECHO)) return true;
      usleep(10000);
    }
    return false;
  }
  // What the child wrote to its terminal up to a "!", or a timeout.
  std::string output_to_mark() const {
    std::string text;
    struct pollfd p = {master, POLLIN, 0};
    char c;
    while (poll(&p, 1, 5000) == 1 && read(master, &c, 1) == 1 && c != '!')
      text += c;
    return text;
  }
  int wait_status() const {
    int status = 0;
    waitpid(child, &status, 0);
    return status;
  }
};

// Reads one key; exits with its code if the terminal's settings are back
// as they were, else with 200.
void read_key_and_report() {
  struct termios before, after;
  tcgetattr(0, &before);
  int32_t c = getch();
  tcgetattr(0, &after);
  bool same = before.c_lflag == after.c_lflag &&
              memcmp(before.c_cc, after.c_cc, sizeof before.c_cc) == 0;
  write(1, "!", 1);
  _exit(same ? c : 200);
}

TEST(Dos, GetChReadsOneKeyWithoutEchoAndRestoresTheTerminal) {
  pty t(read_key_and_report);
  if (t.child < 0) GTEST_SKIP() << "no pseudo-terminal available";
  ASSERT_TRUE(t.echo_goes_off());
  EXPECT_EQ(t.lflag() & ICANON, 0u);
  ASSERT_EQ(write(t.master, "k", 1), 1);
  EXPECT_EQ(t.output_to_mark(), "");  // no echo of the key
  int status = t.wait_status();
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 'k');
}

TEST(Dos, InterruptDuringGetChRestoresTheTerminal) {
  pty t([] { getch(); });
  if (t.child < 0) GTEST_SKIP() << "no pseudo-terminal available";
  ASSERT_TRUE(t.echo_goes_off());
  kill(t.child, SIGINT);
  int status = t.wait_status();
  ASSERT_TRUE(WIFSIGNALED(status));
  EXPECT_EQ(WTERMSIG(status), SIGINT);
  EXPECT_EQ(t.lflag() & (ECHO | ICANON), (tcflag_t) (ECHO | ICANON));
}

TEST(Dos, BreakOffClearsIsigUntilTheProgramEnds) {
  pty t([] {
    call(BreakOff, {});
    struct termios now;
    tcgetattr(0, &now);
    write(1, "!", 1);
    exit(now.c_lflag & ISIG ? 1 : 0);  // exit: the settings go back
  });
  if (t.child < 0) GTEST_SKIP() << "no pseudo-terminal available";
  t.output_to_mark();
  int status = t.wait_status();
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "ISIG still set after BreakOff";
  EXPECT_NE(t.lflag() & ISIG, 0u);
}

}  // namespace
