// spawn.cpp: running the tools, each with fork and execv and an argument
// vector (never through a shell), the echo of -v, and the rewriting of the
// compiler's messages (its path shown as the user named the source, and
// the GNU form file:line:column: for editors).

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "tnc.h"

// A word of the echo, quoted for a shell when it needs it.
static std::string shell_word(const std::string &w) {
    if (!w.empty() && w.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"
                                          "0123456789-_./=+:,@%") == std::string::npos)
        return w;
    std::string q = "'";
    for (char c : w) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

void echo_command(const command &c) {
    if (!settings.verbose) return;
    std::string line;
    if (!c.cwd.empty()) line = "cd " + shell_word(c.cwd) + " && ";
    for (size_t i = 0; i < c.argv.size(); i++) line += (i ? " " : "") + shell_word(c.argv[i]);
    if (!c.stdout_file.empty()) line += " > " + shell_word(c.stdout_file);
    std::fprintf(stderr, "%s\n", line.c_str());
}

// In the child: the folder, the standard output, then the program.
[[noreturn]] static void start_child(const command &c, int stderr_fd) {
    if (!c.cwd.empty() && chdir(c.cwd.c_str()) != 0) {
        std::fprintf(stderr, "tnc: cannot enter %s: %s\n", c.cwd.c_str(), std::strerror(errno));
        _exit(127);
    }
    if (!c.stdout_file.empty()) {
        int fd = open(c.stdout_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd < 0) {
            std::fprintf(stderr, "tnc: cannot write %s: %s\n", c.stdout_file.c_str(),
                         std::strerror(errno));
            _exit(127);
        }
        dup2(fd, 1);
        close(fd);
    }
    if (stderr_fd >= 0) {
        dup2(stderr_fd, 2);
        close(stderr_fd);
    }
    std::vector<char *> argv;
    for (const std::string &a : c.argv) argv.push_back(const_cast<char *>(a.c_str()));
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    std::fprintf(stderr, "tnc: cannot run %s: %s\n", argv[0], std::strerror(errno));
    _exit(127);
}

// The status as a shell gives it; a tool killed by a signal is named, since
// it may have said nothing itself.
static int wait_status(pid_t pid, const std::string &program) {
    int st;
    while (waitpid(pid, &st, 0) < 0)
        if (errno != EINTR) fail(std::string("waiting for a tool: ") + std::strerror(errno));
    if (WIFEXITED(st)) return WEXITSTATUS(st);
    if (!WIFSIGNALED(st)) return 1;
    std::fprintf(stderr, "tnc: %s was killed by signal %d (%s)\n", program.c_str(), WTERMSIG(st),
                 strsignal(WTERMSIG(st)));
    return 128 + WTERMSIG(st);
}

int run_command(const command &c, bool filter_stderr, const std::string &compiled,
                const std::string &shown) {
    echo_command(c);
    std::fflush(stdout);
    std::fflush(stderr);
    int pipe_fd[2] = {-1, -1};
    if (filter_stderr && pipe(pipe_fd) != 0)
        fail(std::string("cannot make a pipe: ") + std::strerror(errno));
    pid_t pid = fork();
    if (pid < 0) fail(std::string("cannot start a tool: ") + std::strerror(errno));
    if (pid == 0) {
        if (filter_stderr) close(pipe_fd[0]);
        start_child(c, pipe_fd[1]);
    }
    if (!filter_stderr) return wait_status(pid, c.argv[0]);

    // The messages are rewritten as a whole: a message's column comes from
    // its caret line, two lines below its first.
    close(pipe_fd[1]);
    std::string text;
    char buf[4096];
    for (ssize_t n; (n = read(pipe_fd[0], buf, sizeof buf)) != 0;) {
        if (n < 0) {
            if (errno == EINTR) continue;
            break;
        }
        text.append(buf, n);
    }
    close(pipe_fd[0]);
    int status = wait_status(pid, c.argv[0]);
    std::string out = rewrite_diagnostics(text, compiled, shown, settings.gnu_diagnostics);
    std::fwrite(out.data(), 1, out.size(), stderr);
    std::fflush(stderr);
    return status;
}

void exec_command(const command &c) {
    echo_command(c);
    std::fflush(stdout);
    std::fflush(stderr);
    start_child(c, -1);
}

// ---- The compiler's messages ----

static std::vector<std::string> split_lines(const std::string &text) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size()) {
        size_t nl = text.find('\n', start);
        if (nl == std::string::npos) nl = text.size();
        lines.push_back(text.substr(start, nl - start));
        start = nl + 1;
    }
    return lines;
}

static bool starts_with(const std::string &s, const std::string &prefix) {
    return s.compare(0, prefix.size(), prefix) == 0;
}

// A message's first line, "FILE", line N: TEXT, which the compiler wraps
// when it is longer than 79 characters: at the last blank from index 79
// down to 50, else after 50 characters.
struct message_head {
    std::string line_no, text;
    size_t next;  // the line after the head: the source line, if any
};

// Reads the head at lines[i] and joins its pieces.  A piece of exactly 50
// characters was most likely cut without a blank.
static message_head read_head(const std::vector<std::string> &lines, size_t i,
                              const std::string &header) {
    message_head h;
    std::string rest = lines[i].substr(header.size());
    size_t digits = std::min(rest.find_first_not_of("0123456789"), rest.size());
    h.line_no = rest.substr(0, digits);
    h.text = rest.compare(digits, 2, ": ") == 0 ? rest.substr(digits + 2) : rest.substr(digits);
    size_t piece = lines[i].size();
    size_t j = i + 1;
    for (; j < lines.size() && !lines[j].empty() && !starts_with(lines[j], "> ") &&
           !starts_with(lines[j], "***");
         j++) {
        h.text += (piece == 50 ? "" : " ") + lines[j];
        piece = lines[j].size();
    }
    h.next = j;
    return h;
}

// The head wrapped again as the compiler wraps it.
static std::string wrap(std::string text) {
    std::string out;
    while (text.size() > 79) {
        size_t i = 79;
        while (i >= 50 && text[i] != ' ') i--;
        if (i >= 50) {
            out += text.substr(0, i) + "\n";
            text = text.substr(i + 1);
        } else {
            out += text.substr(0, 50) + "\n";
            text = text.substr(50);
        }
    }
    return out + text + "\n";
}

// The column of the caret line at lines[j + 1], if there is one: it holds a
// tab where the source line does and a blank for every other character;
// columns count from 1 with tab stops every 8 columns, as GNU tools count.
static std::string caret_column(const std::vector<std::string> &lines, size_t j) {
    if (j + 1 >= lines.size() || !starts_with(lines[j], "> ") || !starts_with(lines[j + 1], "> "))
        return "";
    const std::string &carets = lines[j + 1];
    size_t caret = carets.find('^');
    if (caret == std::string::npos || carets.find_first_not_of(" \t", 2) != caret) return "";
    size_t col = 0;
    for (size_t k = 2; k < caret; k++) col = carets[k] == '\t' ? (col / 8 + 1) * 8 : col + 1;
    return ":" + std::to_string(col + 1);
}

std::string rewrite_diagnostics(const std::string &text, const std::string &compiled,
                                const std::string &shown, bool gnu) {
    std::string header = "\"" + compiled + "\", line ";
    std::vector<std::string> lines = split_lines(text);
    std::string out;
    for (size_t i = 0; i < lines.size();) {
        if (!starts_with(lines[i], header)) {
            out += lines[i++] + "\n";
            continue;
        }
        message_head h = read_head(lines, i, header);
        if (!gnu) {
            out += wrap("\"" + shown + "\", line " + h.line_no + ": " + h.text);
        } else if (starts_with(h.text, "warning -- ")) {
            out += shown + ":" + h.line_no + caret_column(lines, h.next) + ": warning: " +
                   h.text.substr(11) + "\n";
        } else {
            out += shown + ":" + h.line_no + caret_column(lines, h.next) + ": error: " + h.text + "\n";
        }
        i = h.next;
    }
    return out;
}
