/* dosprims.cpp: the console primitives of module Dos: switching off the
 * interrupt key and reading one key without echo.  Both act on standard
 * input through the POSIX terminal interface; on an input that is not a
 * terminal BreakOff does nothing and GetCh reads one byte. */

#include "primitives.h"

#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

/* What GetCh yields at the end of its input: EOT, the code that Ctrl-D
   gives when keys are read one by one, so a program that stops at Ctrl-D
   also stops when a redirected input runs out. */
enum { END_OF_INPUT = 4 };

static struct termios startup_tty; /* terminal settings before BreakOff */
static struct termios getch_tty;   /* settings GetCh puts back when done */
static bool startup_saved;         /* startup_tty holds them, to restore at exit */

static void restore_startup_tty(void) {
  tcsetattr(STDIN_FILENO, TCSANOW, &startup_tty);
}

/* BreakOff: the interrupt key no longer raises a signal.  The settings
   found first are put back when the program ends, so the shell does not
   inherit a terminal without its interrupt key. */
void BreakOff(value *) {
  struct termios tty;
  if (tcgetattr(STDIN_FILENO, &tty) != 0) return;
  if (!startup_saved) {
    startup_tty = tty;
    startup_saved = atexit(restore_startup_tty) == 0;
  }
  tty.c_lflag &= ~ISIG;
  tcsetattr(STDIN_FILENO, TCSANOW, &tty);
}

/* The signals that end a program waiting in GetCh; their handler puts the
   terminal back before the default action ends it. */
static const int ending_signals[] = {SIGINT, SIGQUIT, SIGTERM, SIGHUP};
enum { N_ENDING = sizeof ending_signals / sizeof ending_signals[0] };

static void restore_and_die(int sig) {
  tcsetattr(STDIN_FILENO, TCSANOW, &getch_tty);
  raise(sig); /* delivered on return, with the default action restored */
}

/* Installs the handler for each ending signal that still has its default
   action; old receives the previous actions. */
static void catch_ending_signals(struct sigaction *old) {
  struct sigaction sa = {};
  sa.sa_handler = restore_and_die;
  sa.sa_flags = SA_RESETHAND;
  sigemptyset(&sa.sa_mask);
  for (int k = 0; k < N_ENDING; k++) {
    sigaction(ending_signals[k], NULL, &old[k]);
    if (old[k].sa_handler == SIG_DFL) sigaction(ending_signals[k], &sa, NULL);
  }
}

static void release_ending_signals(const struct sigaction *old) {
  for (int k = 0; k < N_ENDING; k++) sigaction(ending_signals[k], &old[k], NULL);
}

/* One byte of standard input, through its stream so that input buffered
   there by Files.ReadChar keeps its order. */
static int next_byte(void) {
  int c = getc(stdin);
  return c == EOF ? END_OF_INPUT : c;
}

/* GetCh: waits for one key, unechoed, and pushes its code. */
void GetCh(value *) {
  if (tcgetattr(STDIN_FILENO, &getch_tty) != 0) {
    push_int(next_byte());
    return;
  }
  struct termios raw = getch_tty;
  raw.c_lflag &= ~(ICANON | ECHO);
  raw.c_cc[VMIN] = 1;
  raw.c_cc[VTIME] = 0;
  struct sigaction old[N_ENDING];
  catch_ending_signals(old);
  tcsetattr(STDIN_FILENO, TCSANOW, &raw);
  clearerr(stdin); /* a terminal can give keys after an end of file */
  int c = next_byte();
  tcsetattr(STDIN_FILENO, TCSANOW, &getch_tty);
  release_ending_signals(old);
  push_int(c);
}
