// Syntax-tree constructors and the debugging dump: each node is printed in
// parentheses with its kind and fields, statements and declarations one per
// line, indented by their nesting.
#include "tree.h"

#include <sys/mman.h>
#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define TN_POISON(p, n) ASAN_POISON_MEMORY_REGION(p, n)
#define TN_UNPOISON(p, n) ASAN_UNPOISON_MEMORY_REGION(p, n)
#else
#define TN_POISON(p, n) ((void)(p), (void)(n))
#define TN_UNPOISON(p, n) ((void)(p), (void)(n))
#endif

#include <algorithm>
#include <cstdlib>

namespace tn {

namespace {

constexpr size_t huge_page = size_t(2) << 20;

// An arena: a list of blocks, of which `index` is being carved; the blocks
// after it are free for reuse.  The module's blocks are large and aligned
// to huge pages, all but the first backed by them: a large module's tree
// then costs a page fault per 2 MB instead of per 4 KB, while a small one
// touches only the pages it uses.  The procedure arena's blocks are one
// huge page each (smaller ones would still take a huge page where the heap
// has them), so that it touches about as much as its largest procedure
// needs.
struct arena {
    size_t block_size;
    bool huge;
    std::vector<std::pair<char *, size_t>> blocks{};
    size_t index = 0;
    char *next = nullptr;  // the free part of the current block
    size_t left = 0;       // its size
    size_t count = 0;      // allocations since the arena was last reset
};

arena module_arena{size_t(8) << 20, true};
arena procedure_arena{huge_page, false};
arena *in_use = &module_arena;

// A block of n bytes (a multiple of the huge page) aligned to a huge page,
// mapped on its own: from the heap, the alignment's leftovers would go back
// to it and be touched, a huge page each where the heap has them.
void *map_block(size_t n) {
    void *m = mmap(nullptr, n + huge_page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (m == MAP_FAILED) throw std::bad_alloc();
    const uintptr_t start = reinterpret_cast<uintptr_t>(m);
    const uintptr_t aligned = (start + huge_page - 1) & ~(huge_page - 1);
    if (aligned > start) munmap(m, aligned - start);
    if (aligned + n < start + n + huge_page)
        munmap(reinterpret_cast<void *>(aligned + n), start + huge_page - aligned);
    return reinterpret_cast<void *>(aligned);
}

// Moves to a block of the arena with room for `size` bytes: the next free
// one if it is large enough, else a new one put in its place.
void next_block(arena &a, size_t size) {
    if (a.next) a.index++;
    if (a.index >= a.blocks.size() || a.blocks[a.index].second < size) {
        size_t n = size > a.block_size ? (size + huge_page - 1) & ~(huge_page - 1) : a.block_size;
        void *b = map_block(n);
        if (a.huge && !a.blocks.empty()) madvise(b, n, MADV_HUGEPAGE);
        a.index = std::min(a.index, a.blocks.size());
        a.blocks.insert(a.blocks.begin() + static_cast<long>(a.index), {static_cast<char *>(b), n});
    }
    a.next = a.blocks[a.index].first;
    a.left = a.blocks[a.index].second;
}

}  // namespace

void *tree_alloc(size_t size, size_t align) {
    arena &a = *in_use;
    a.count++;
    size_t skip = -reinterpret_cast<uintptr_t>(a.next) & (align - 1);
    if (!a.next || skip + size > a.left) {
        next_block(a, size);
        skip = 0;
    }
    void *p = a.next + skip;
    a.next += skip + size;
    a.left -= skip + size;
    TN_UNPOISON(p, size);
    return p;
}

void use_procedure_arena(bool on) { in_use = on ? &procedure_arena : &module_arena; }

// Under the address sanitizer the blocks are poisoned when they are handed
// back, so that anything still pointing into a dropped procedure is caught.
void reset_procedure_arena() {
    for (const auto &[block, size] : procedure_arena.blocks) TN_POISON(block, size);
    procedure_arena.index = 0;
    procedure_arena.count = 0;
    procedure_arena.next = nullptr;
    procedure_arena.left = 0;
}

// A node of the given kind and location, its other fields at their defaults.
template <typename T, typename K>
T *make_node(K kind, location loc) {
    T *n = new_node<T>();
    n->kind = kind;
    n->loc = loc;
    return n;
}

expr *make_expr(expr_kind kind, location loc) {
    expr *e = new_node<expr>();
    e->kind = kind;
    e->e_loc = loc;
    return e;
}

stmt *make_stmt(stmt_kind kind, location loc) { return make_node<stmt>(kind, loc); }

type_expr *make_type(texpr_kind kind, location loc) { return make_node<type_expr>(kind, loc); }

name *make_name(symbol module, symbol id, location loc) { return new_node<name>(id, module, loc); }

defid *make_defid(symbol id, export_mark mark, location loc) { return new_node<defid>(id, mark, loc); }

decl *make_decl(decl_kind kind, location loc) { return make_node<decl>(kind, loc); }

expr *make_int_literal(int32_t value, location loc) {
    expr *e = make_expr(expr_kind::LITERAL, loc);
    to_int_literal(e, value);
    return e;
}

void to_int_literal(expr *e, int32_t value) {
    e->kind = expr_kind::LITERAL;
    e->value = int_value(value);
    e->lit_type = numeric_type;
    e->text = nullptr;
}

expr *make_char_literal(int code, location loc) {
    expr *e = make_expr(expr_kind::LITERAL, loc);
    e->value = int_value(code);
    e->lit_type = char_type;
    return e;
}

expr *make_real_literal(double value, bool is_long, location loc) {
    expr *e = make_expr(expr_kind::LITERAL, loc);
    e->value = float_value(value);
    e->lit_type = is_long ? longreal_type : real_type;
    return e;
}

namespace {

int depth = 0;  // nesting of the statement or declaration being dumped

// A line break indented to the current depth.
void newline(out &o) {
    o.put('\n');
    o.text.append(2 * depth, ' ');
}

printer p_expr(const expr *e);
printer p_stmts(const stmt_list *ss);
printer p_decl(const decl *d);
printer p_type(const type_expr *t);

printer p_name(const name *n) { return print_qualified(n->x_module, n->x_name); }

const char *mark_text(export_mark m) {
    return m == export_mark::READ_ONLY ? "-" : m == export_mark::EXPORTED ? "*" : "";
}

printer p_defid(const defid *d) {
    return [d](out &o) { o("$$", {name_of(d->id), mark_text(d->mark)}); };
}

printer p_element(const element &el) {
    return [el](out &o) {
        if (el.hi)
            o("(RANGE $ $)", {p_expr(el.lo), p_expr(el.hi)});
        else
            o("$", {p_expr(el.lo)});
    };
}

// Each element of the list after a blank.
template <typename Seq, typename F>
printer each(const Seq *seq, F item) {
    return [seq, item](out &o) {
        if (!seq) return;
        for (const auto &x : *seq) o(" $", {item(x)});
    };
}

void dump_expr_to(out &o, const expr *e) {
    switch (e->kind) {
    case expr_kind::NAME: o("$", {p_name(e->nm)}); break;
    case expr_kind::DEREF: o("(DEREF $)", {p_expr(e->x)}); break;
    case expr_kind::SUB: o("(SUB $ $)", {p_expr(e->x), p_expr(e->y)}); break;
    case expr_kind::SELECT: o("(SELECT $ $)", {p_expr(e->x), p_name(e->nm)}); break;
    case expr_kind::LITERAL: o.put(value_text(e->value)); break;
    case expr_kind::DECIMAL: o("<$>", {*e->text}); break;
    case expr_kind::STRING: o("(STRING $ $)", {*e->text, e->length}); break;
    case expr_kind::NIL: o.put("(NIL)"); break;
    case expr_kind::CALL: o("(CALL $$)", {p_expr(e->x), each(e->args, p_expr)}); break;
    case expr_kind::METHCALL:
        o("(METHCALL $ $$)", {p_expr(e->x), p_name(e->nm), each(e->args, p_expr)});
        break;
    case expr_kind::CONVERT: o("(CONVERT $)", {p_expr(e->x)}); break;
    case expr_kind::MONOP: o("(MONOP_\"$\" $)", {oper_name(e->op), p_expr(e->x)}); break;
    case expr_kind::BINOP:
        o("(BINOP_\"$\" $ $)", {oper_name(e->op), p_expr(e->x), p_expr(e->y)});
        break;
    case expr_kind::SET: o("(SET$)", {each(e->elems, p_element)}); break;
    case expr_kind::CAST: o("(CAST $ $)", {p_expr(e->x), p_name(e->nm)}); break;
    case expr_kind::TYPETEST: o("(TYPETEST $ $)", {p_expr(e->x), p_name(e->nm)}); break;
    }
}

printer p_expr(const expr *e) {
    return [e](out &o) { dump_expr_to(o, e); };
}

printer p_opt_expr(const expr *e, const char *some, const char *none) {
    return [=](out &o) {
        if (e)
            o(some, {p_expr(e)});
        else
            o.put(none);
    };
}

printer p_else(const stmt_list *ss) {
    return [ss](out &o) {
        if (ss) o(" ELSE $", {p_stmts(ss)});
    };
}

void dump_stmt_to(out &o, const stmt *s) {
    switch (s->kind) {
    case stmt_kind::ASSIGN: o("(ASSIGN $ $)", {p_expr(s->target), p_expr(s->value)}); break;
    case stmt_kind::PCALL: o("$", {p_expr(s->value)}); break;
    case stmt_kind::RETURN: o("$", {p_opt_expr(s->value, "(RETURN $)", "(RETURN)")}); break;
    case stmt_kind::IF:
        o.put("(IF");
        for (const if_arm &a : *s->if_arms) o(" $ $", {p_expr(a.cond), p_stmts(a.body)});
        o("$)", {p_else(s->else_part)});
        break;
    case stmt_kind::CASE:
        o("(CASE $", {p_expr(s->value)});
        for (const case_arm &a : *s->case_arms)
            o(" (LABELS$) $", {each(a.labels, p_element), p_stmts(a.body)});
        o("$)", {p_else(s->else_part)});
        break;
    case stmt_kind::WHILE: o("(WHILE $ $)", {p_expr(s->value), p_stmts(s->body)}); break;
    case stmt_kind::REPEAT: o("(REPEAT $ $)", {p_stmts(s->body), p_expr(s->value)}); break;
    case stmt_kind::LOOP: o("(LOOP $)", {p_stmts(s->body)}); break;
    case stmt_kind::EXIT: o.put("(EXIT)"); break;
    case stmt_kind::FOR:
        o("(FOR $ $ $ $ $)", {p_expr(s->target), p_expr(s->value), p_expr(s->limit),
                              p_opt_expr(s->step, "(SOME $)", "(NONE)"), p_stmts(s->body)});
        break;
    case stmt_kind::WITH:
        o.put("(WITH");
        for (const with_branch &b : *s->branches)
            o(" $_$ $", {p_name(b.var), p_name(b.type_name), p_stmts(b.body)});
        o("$)", {p_else(s->else_part)});
        break;
    case stmt_kind::ERRSTMT: o.put("(ERRSTMT)"); break;
    }
}

printer p_stmts(const stmt_list *ss) {
    return [ss](out &o) {
        o.put("(STMTS");
        depth++;
        for (const stmt *s : *ss) {
            newline(o);
            dump_stmt_to(o, s);
        }
        depth--;
        o.put(")");
    };
}

// Declarations one per line.
printer p_decls(const decl_list *ds) {
    return [ds](out &o) {
        depth++;
        for (const decl *d : *ds) {
            newline(o);
            o("$", {p_decl(d)});
        }
        depth--;
    };
}

printer p_heading(const heading *h) {
    return [h](out &o) {
        o.put("(");
        bool first = true;
        for (const decl *d : *h->formals) {
            o(first ? "$" : " $", {p_decl(d)});
            first = false;
        }
        o.put(") ");
        if (h->result)
            o("$", {p_name(h->result)});
        else
            o.put("NONE");
    };
}

printer p_block(const block *b) {
    return [b](out &o) { o("(BLOCK (DECLS$) $)", {p_decls(b->decls), p_stmts(b->body)}); };
}

void dump_decl_to(out &o, const decl *d) {
    switch (d->kind) {
    case decl_kind::CONST: o("(CONST $ $)", {p_defid(d->id), p_expr(d->value)}); break;
    case decl_kind::VARDECL:
        o("($ $ $)", {def_kind_name(d->vkind), list(*d->ids, p_defid), p_type(d->texpr)});
        break;
    case decl_kind::TYPE: o("(TYPE $ $)", {p_defid(d->id), p_type(d->texpr)}); break;
    case decl_kind::PROCDECL:
        o("($_$$ $ $)", {d->is_method ? "METHOD" : "PROC", p_name(d->nm), mark_text(d->mark),
                         p_heading(d->head), p_block(d->body)});
        break;
    case decl_kind::LIBPROC:
        o("(LIBPROC $$ $ = \"$\")", {p_name(d->nm), mark_text(d->mark), p_heading(d->head), d->prim});
        break;
    case decl_kind::DUMMY: o.put("(DUMMY)"); break;
    case decl_kind::FORWARD:
        o("(FORWARD $_$$ $)", {d->is_method ? "METHOD" : "PROC", p_name(d->nm), mark_text(d->mark),
                               p_heading(d->head)});
        break;
    }
}

printer p_decl(const decl *d) {
    return [d](out &o) { dump_decl_to(o, d); };
}

void dump_type_to(out &o, const type_expr *t) {
    switch (t->kind) {
    case texpr_kind::TYPENAME: o("$", {p_name(t->nm)}); break;
    case texpr_kind::POINTER: o("(POINTER $)", {p_type(t->elem)}); break;
    case texpr_kind::ARRAY: o("(ARRAY $ $)", {p_expr(t->length), p_type(t->elem)}); break;
    case texpr_kind::FLEX: o("(FLEX $)", {p_type(t->elem)}); break;
    case texpr_kind::RECORD:
        o("(RECORD $", {t->parent ? p_name(t->parent) : printer([](out &x) { x.put("NONE"); })});
        depth++;
        o("$)", {each(t->fields, p_decl)});
        depth--;
        break;
    case texpr_kind::PROC: o("(PROC $)", {p_heading(t->head)}); break;
    }
}

printer p_type(const type_expr *t) {
    return [t](out &o) { dump_type_to(o, t); };
}

printer p_import(const import &i) {
    return [i](out &o) { o("($ $)", {name_of(i.alias), name_of(i.module)}); };
}

}  // namespace

namespace {

// The nodes still to be visited by too_deep, each with its level.
class nesting_walk {
public:
    // The walk of block b's declarations and statements at `level`, whose
    // nodes are at depth `depth` in the tree.
    nesting run(const block *b, int level, int depth, int limit, int chain_limit) {
        node_depth = depth - 1;
        add_block(b, level);
        while (!todo.empty()) {
            item it = todo.back();
            todo.pop_back();
            if (it.level > limit) return {it.loc, false};
            if (it.depth > chain_limit) return {it.loc, true};
            // The inside of a dropped block comes first in the walk of its
            // declaration, which is where its finding stands.
            if (it.k == DECL) {
                const block *body = static_cast<const decl *>(it.node)->body;
                if (body && body->dropped && !is_no_loc(body->deep.loc)) return body->deep;
            }
            visit(it);
        }
        return {no_loc, false};
    }

private:
    enum kind { EXPR, STMT, TYPE, DECL };
    // `level` is the nesting counted against the limit, `depth` the depth
    // in the tree (that of the phases' recursion).
    struct item {
        kind k;
        const void *node;
        int level;
        int depth;
        location loc;
    };
    int node_depth = 0;  // the depth of the node being visited
    std::vector<item> todo;

    void add(const expr *e, int level) {
        if (e) todo.push_back({EXPR, e, level, node_depth + 1, e->e_loc});
    }
    void add(const type_expr *t, int level) {
        if (t) todo.push_back({TYPE, t, level, node_depth + 1, t->loc});
    }
    void add(const stmt_list *ss, int level) {
        if (ss)
            for (const stmt *s : *ss) todo.push_back({STMT, s, level, node_depth + 1, s->loc});
    }
    void add(const decl_list *ds, int level) {
        if (ds)
            for (const decl *d : *ds) todo.push_back({DECL, d, level, node_depth + 1, d->loc});
    }
    void add(const element_list *els, int level) {
        if (els)
            for (const element &el : *els) {
                add(el.lo, level);
                add(el.hi, level);
            }
    }
    void add_block(const block *b, int level) {
        if (!b) return;
        add(b->decls, level);
        add(b->body, level);
    }

    void visit(const item &it) {
        int in = it.level + 1;
        node_depth = it.depth;
        switch (it.k) {
        case EXPR: {
            const expr *e = static_cast<const expr *>(it.node);
            // The left operand of a binary operator is a flat list written
            // out (a+b+c), not nesting: only the right operand goes deeper.
            add(e->x, e->kind == expr_kind::BINOP ? it.level : in);
            add(e->y, in);
            if (e->args)
                for (const expr *a : *e->args) add(a, in);
            add(e->elems, in);
            break;
        }
        case STMT: visit_stmt(static_cast<const stmt *>(it.node), in); break;
        case TYPE: {
            const type_expr *t = static_cast<const type_expr *>(it.node);
            add(t->elem, in);
            add(t->length, in);
            add(t->fields, in);
            if (t->head) add(t->head->formals, in);
            break;
        }
        case DECL: {
            const decl *d = static_cast<const decl *>(it.node);
            add(d->value, in);
            add(d->texpr, in);
            if (d->head) add(d->head->formals, in);
            add_block(d->body, in);
            break;
        }
        }
    }

    void visit_stmt(const stmt *s, int in) {
        for (const expr *e : {s->target, s->value, s->limit, s->step}) add(e, in);
        add(s->body, in);
        add(s->else_part, in);
        if (s->if_arms)
            for (const if_arm &a : *s->if_arms) {
                add(a.cond, in);
                add(a.body, in);
            }
        if (s->case_arms)
            for (const case_arm &a : *s->case_arms) {
                add(a.labels, in);
                add(a.body, in);
            }
        if (s->branches)
            for (const with_branch &b : *s->branches) add(b.body, in);
    }
};

}  // namespace

nesting too_deep(const module *m, int limit, int chain_limit) {
    return nesting_walk().run(m->body, 1, 1, limit, chain_limit);
}

nesting too_deep_in(const block *b, int limit, int chain_limit) {
    // A node's depth is at most the number of nodes, and its level at most
    // its depth: a procedure arena that has made fewer allocations than the
    // limits cannot hold a block nested beyond them, so most procedures
    // need no walk.
    if (procedure_arena.count < static_cast<size_t>(std::min(limit, chain_limit)) - 1)
        return {no_loc, false};
    return nesting_walk().run(b, 2, 2, limit, chain_limit);
}

void dump_module(std::FILE *f, const module *m) {
    depth = 0;
    tn::fprintf(f, "(MODULE $ (IMPORTS$) $)\n",
                {p_name(m->nm), each(m->imports, p_import), p_block(m->body)});
}

void dump_expr(std::FILE *f, const expr *e) {
    depth = 0;
    tn::fprintf(f, "$\n", {p_expr(e)});
}

void tree_failure(const std::string &msg, const expr *e) {
    throw internal_failure(msg, [e] { dump_expr(stderr, e); });
}

}  // namespace tn
