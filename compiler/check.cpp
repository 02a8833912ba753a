// The declaration and statement checker: the module check with its imports,
// blocks with their declarations, layout and warnings, type expressions,
// procedure headings, methods with their slots and override checks, and the
// rules of every statement kind.  Expressions are the expression checker's.
#include "check.h"

#include <algorithm>
#include <string>
#include <unordered_map>
#include <vector>

#include "error.h"
#include "expr.h"
#include "mach.h"
#include "parser.h"
#include "symfile.h"

namespace tn {

namespace {

// ---- small helpers ----

// The continuation line naming a type, as for an offending expression.
void type_line(const type *t) { sem_extra("this expression has $", {print_type_verbose(t)}); }

bool is_placeholder(const type *t) { return t->t_guts.kind == guts_kind::PLACEHOLDER; }
bool is_array(const type *t) { return t->t_guts.kind == guts_kind::ARRAY; }
bool is_void(const type *t) { return t == void_type; }
bool is_char(const type *t) {
    return t->t_guts.kind == guts_kind::BASIC && t->t_guts.basic == type_kind::CHAR;
}
bool is_boolean_test(const type *t) { return same_type(t, boolean_type); }
bool at_limit(const type *t) { return t->t_rep.size >= size_limit; }

printer type_name_of(const type *t) {
    if (t->t_name != anon_sym) return print_qualified(t->t_module, t->t_name);
    std::string text = is_record(t) ? t->t_guts.rec.r_text : "*anon*";
    return [text](out &o) { o.put(text); };
}

// "this type is too large": a type whose size reaches the limit, reported
// where the size is first reached, not again for the types built on it.
void report_too_large(location loc) { sem_error("this type is too large", {}, loc); }

// How a parameter of type t is passed.
param_form form_of(const type *t) {
    if (is_flex(t)) return param_form::OPEN_ARRAY;
    if (is_array(t)) return param_form::FIXED_ARRAY;
    if (is_record(t)) return param_form::RECORD;
    return param_form::SCALAR;
}

// A parameter type that no actual parameter can ever match: an anonymous
// record, an anonymous array of anything but characters, or an anonymous
// open array or pointer built on one of those.
bool unmatchable(const type *t) {
    if (t->t_name != anon_sym) return false;
    switch (t->t_guts.kind) {
    case guts_kind::RECORD: return true;
    case guts_kind::ARRAY: return !is_char(t->t_guts.elem);
    case guts_kind::FLEX: return unmatchable(t->t_guts.elem);
    case guts_kind::POINTER: return unmatchable(t->t_guts.base->d_type);
    default: return false;
    }
}

// A new NAME expression for a name already resolved to d.
expr *name_expr(name *n, def *d) {
    expr *e = make_expr(expr_kind::NAME, n->x_loc);
    e->nm = n;
    e->e_type = d->d_type;
    return e;
}

}  // namespace

// ---- allocation ----

void allocate(const allocator &a, def *d) {
    switch (a.kind) {
    case alloc_kind::MODULE: break;
    case alloc_kind::LOCAL: {
        bool room = *a.running < size_limit;
        d->d_offset = alloc_local(*a.running, d->d_type->t_rep);
        if (room && *a.running >= size_limit && !at_limit(d->d_type))
            sem_error("the local variables of this procedure are too large", {}, d->d_loc);
        break;
    }
    case alloc_kind::FIELD: d->d_offset = alloc_field(*a.running, d->d_type->t_rep); break;
    }
}

int alloc_temp(const allocator &a, type *t) { return alloc_local(*a.running, t->t_rep); }

// ---- variable declarations ----

namespace {

// Defines each name of a VARDECL with its type; `place` sets the offsets.
template <typename Place>
void declare_vars(check_ctx &cx, scope *env, decl *dc, Place place) {
    type *t = check_typexpr(cx, env, anon_sym, dc->texpr);
    if (dc->vkind == def_kind::CPARAM || dc->vkind == def_kind::VPARAM) {
        if (unmatchable(t))
            sem_warn("you should name this parameter type: otherwise no actual parameter will match",
                     {}, dc->texpr->loc);
    } else if (is_flex(t)) {
        sem_error("an open array type is not allowed here", {}, dc->texpr->loc);
        type_line(t);
    }
    for (defid *id : *dc->ids) {
        def *d = new_def(id->id, dc->vkind, t, id->mark, id->loc, cx.level);
        place(d);
        declare(env, d);
    }
}

}  // namespace

// ---- type expressions ----

namespace {

// A type name in a type expression: a placeholder (a type of this block
// whose declaration has not been reached) is not a type yet.
type *type_of_name(scope *env, name *n) {
    def *d = lookup_type_name(env, n);
    if (!d) return err_type;
    if (is_placeholder(d->d_type)) {
        sem_error("the type '$' is not yet defined", {print_qualified(n->x_module, n->x_name)},
                  n->x_loc);
        return err_type;
    }
    return d->d_type;
}

// The element type of an array or open array; `what` names it in the
// message for an open array element.
type *element_type(check_ctx &cx, scope *env, type_expr *te, const char *what) {
    type *t = check_typexpr(cx, env, anon_sym, te);
    if (is_flex(t)) sem_error("an open array type is not allowed as $", {what}, te->loc);
    return t;
}

// A pointer's base must be an array, open array or record; a placeholder is
// checked by its own TYPE declaration.
void check_pointer_base(def *bd, type_expr *base) {
    type *bt = bd->d_type;
    switch (bt->t_guts.kind) {
    case guts_kind::ARRAY:
    case guts_kind::FLEX:
    case guts_kind::RECORD: break;
    case guts_kind::PLACEHOLDER:
        // Checked by its TYPE declaration, at the latest pointer naming it.
        bt->t_guts.named_by_pointer = true;
        bt->t_guts.pointer_base = base->loc;
        break;
    default:
        if (!is_error(bt)) {
            sem_error("the base type of a pointer must be an array or record", {}, base->loc);
            type_line(bt);
        }
    }
}

// A pointer type.  When it is the whole right side of the TYPE declaration
// of `declared` and its base is written in place, the declared name denotes
// the pointer already while the base is checked, so that the base can refer
// to it: POINTER TO RECORD ... next: List END.
type *pointer_typexpr(check_ctx &cx, scope *env, type_expr *te, def *declared = nullptr) {
    type_expr *base = te->elem;
    def *bd;
    if (base->kind == texpr_kind::TYPENAME) {
        // The definition itself, so that a placeholder is completed later.
        bd = lookup_type_name(env, base->nm);
        if (!bd) bd = new_def(anon_sym, def_kind::TYPE, err_type, export_mark::NONE, no_loc, cx.level);
    } else if (declared) {
        bd = new_def(anon_sym, def_kind::TYPE, err_type, export_mark::NONE, no_loc, cx.level);
        type *pt = pointer_type(bd);
        pt->t_name = declared->d_tag;
        declared->d_type = pt;
        bd->d_type = check_typexpr(cx, env, anon_sym, base);
        check_pointer_base(bd, base);
        return pt;
    } else {
        type *bt = check_typexpr(cx, env, anon_sym, base);
        bd = new_def(anon_sym, def_kind::TYPE, bt, export_mark::NONE, no_loc, cx.level);
    }
    check_pointer_base(bd, base);
    return pointer_type(bd);
}

type *record_typexpr(check_ctx &cx, scope *env, symbol name, type_expr *te) {
    int running = 0;
    type *parent = void_type;
    if (te->parent) {
        type *pt = type_of_name(env, te->parent);
        if (is_record(pt)) {
            parent = pt;
            running = pt->t_rep.size;
        } else if (!is_error(pt)) {
            sem_error("a parent type must be a record", {}, te->parent->x_loc);
            type_line(pt);
        }
    }
    bool part_too_large = at_limit(parent);
    scope *fields = open_scope(env);
    allocator fa{alloc_kind::FIELD, &running};
    for (decl *dc : *te->fields)
        declare_vars(cx, fields, dc, [&](def *d) {
            part_too_large = part_too_large || at_limit(d->d_type);
            allocate(fa, d);
        });
    type *t = record_type(name, parent, scope_defs(fields), running);
    if (cx.level > 0 && name != anon_sym) {
        // Record types of different procedures may share a name: a nested
        // one's descriptor gets a generated label in front of its name, as
        // a nested procedure does, so that no two descriptors clash.
        record_desc &rec = t->t_guts.rec;
        rec.r_text = new_label('R') + "." + name_of(name);
        rec.r_desc = name_of(current_module) + "." + rec.r_text;
    }
    if (at_limit(t) && !part_too_large) report_too_large(te->loc);
    return t;
}

}  // namespace

type *check_typexpr(check_ctx &cx, scope *env, symbol name, type_expr *te) {
    switch (te->kind) {
    case texpr_kind::TYPENAME: return type_of_name(env, te->nm);
    case texpr_kind::POINTER: return pointer_typexpr(cx, env, te);
    case texpr_kind::ARRAY: {
        const_value n = const_of_type(env, integer_type, "array bound", te->length);
        type *elem = element_type(cx, env, te->elem, "the element type of an array");
        type *t = array_type(n.i, elem);
        if (at_limit(t) && !at_limit(elem)) report_too_large(te->loc);
        return t;
    }
    case texpr_kind::FLEX:
        return flex_type(element_type(cx, env, te->elem, "the element type of an open array (sorry)"));
    case texpr_kind::RECORD: return record_typexpr(cx, env, name, te);
    case texpr_kind::PROC: {
        int frame = 0;  // a procedure type has no body of its own
        return check_heading(cx, false, env, te->head, &frame);
    }
    }
    internal_error("check_typexpr");
}

// ---- procedure headings ----

type *check_heading(check_ctx &cx, bool method, scope *env, heading *h, int *frame) {
    const int base = param_base(cx.level);
    const int level = cx.level + 1;
    scope *params = open_scope(env);
    int running = 0;
    allocator copies{alloc_kind::LOCAL, frame};
    cx.level = level;  // the formals' own types are declared at their level
    for (decl *dc : *h->formals) {
        if (dc->kind != decl_kind::VARDECL) internal_error("param_size");
        declare_vars(cx, params, dc, [&](def *d) {
            const bool var_param = d->d_kind == def_kind::VPARAM;
            const param_form form = form_of(d->d_type);
            d->d_param = base + running;
            const int size = param_size(var_param, form, d->d_type->t_rep.size);
            running = int(std::min<int64_t>(size_limit, int64_t(running) + size));
            if (var_param || form == param_form::SCALAR || form == param_form::OPEN_ARRAY)
                d->d_offset = d->d_param;
            else
                allocate(copies, d);  // the value's local copy
        });
    }
    cx.level = level - 1;
    proc_desc p;
    p.p_method = method;
    p.p_params = scope_defs(params);
    p.p_pcount = running / param_word_rep.size;
    p.p_result = void_type;
    if (h->result) {
        def *rd = lookup_type_name(env, h->result);
        if (rd && is_placeholder(rd->d_type)) {
            sem_error("the type '$' is not yet defined",
                      {print_qualified(h->result->x_module, h->result->x_name)}, h->result->x_loc);
            p.p_result = err_type;
        } else if (rd) {
            p.p_result = rd->d_type;
            if (!is_scalar(rd->d_type)) {
                sem_error("a result type must not be a record or array type", {}, h->result->x_loc);
                type_line(rd->d_type);
            }
        } else {
            p.p_result = err_type;
        }
    }
    return proc_type(std::move(p));
}

// ---- declarations ----

namespace {

// The TYPE definitions made for a block's TYPE declarations before any of
// them is checked, in order; nullptr where the name was already declared.
using placeholder_list = std::vector<def *>;

placeholder_list declare_type_names(check_ctx &cx, scope *env, block *b) {
    placeholder_list list;
    for (decl *dc : *b->decls) {
        if (dc->kind != decl_kind::TYPE) continue;
        def *d = new_def(dc->id->id, def_kind::TYPE, placeholder_type(), dc->id->mark, dc->id->loc,
                         cx.level);
        list.push_back(declare(env, d) ? d : nullptr);
    }
    return list;
}

void check_const(check_ctx &cx, scope *env, decl *dc) {
    expr *e = dc->value;
    check_expr(env, e);
    def *d;
    if (e->kind == expr_kind::LITERAL) {
        d = new_def(dc->id->id, def_kind::CONST, e->e_type, dc->id->mark, dc->id->loc, cx.level);
        d->c_value = e->value;
    } else if (e->kind == expr_kind::STRING) {
        d = new_def(dc->id->id, def_kind::STRING, e->e_type, dc->id->mark, dc->id->loc, cx.level);
        d->d_label = *e->text;
        d->s_length = e->length;
    } else {
        // An expression of the error type has been reported already.
        if (!is_error(e->e_type))
            sem_error("a CONST declaration must contain a constant", {}, e->e_loc);
        d = new_def(dc->id->id, def_kind::CONST, err_type, dc->id->mark, dc->id->loc, cx.level);
        d->c_value = int_value(0);
    }
    declare(env, d);
}

void check_type_decl(check_ctx &cx, scope *env, decl *dc, def *d) {
    if (!d) {  // the name was taken: the earlier definition stays
        check_typexpr(cx, env, dc->id->id, dc->texpr);
        return;
    }
    const type_guts &g = d->d_type->t_guts;  // the placeholder of the name
    type *t = dc->texpr->kind == texpr_kind::POINTER ? pointer_typexpr(cx, env, dc->texpr, d)
                                                     : check_typexpr(cx, env, dc->id->id, dc->texpr);
    if (g.named_by_pointer && !is_array(t) && !is_flex(t) && !is_record(t) && !is_error(t)) {
        sem_error("the base type of a pointer must be an array or record", {}, g.pointer_base);
        type_line(t);
    }
    if (t->t_name == anon_sym) t->t_name = dc->id->id;
    d->d_type = t;
}

// Adds method m (its definition made by the caller) to record type r.
void add_method(type *r, name *nm, def *m) {
    record_desc &rec = r->t_guts.rec;
    if (def *prev = find_member(r, nm->x_name)) {
        if (prev->d_kind == def_kind::FIELD)
            sem_error("the method '$' has the same name as a field", {nm->x_name}, nm->x_loc);
        else if (prev->d_kind != def_kind::METHOD)
            internal_error("prev method");
        else if (prev->m_depth == rec.r_depth)
            sem_error("the method '$' has already been defined", {nm->x_name}, nm->x_loc);
    }
    m->d_label = name_of(current_module) + "." + rec.r_text + "." + name_of(nm->x_name);
    m->m_depth = rec.r_depth;
    nm->x_def = m;
    rec.r_methods.push_back(m);
}

// The record type a method's receiver gives, or nullptr after a message.
type *receiver_record(const def *recv) {
    type *t = recv->d_type;
    if (recv->d_kind == def_kind::CPARAM) {
        if (is_pointer(t) && is_record(t->t_guts.base->d_type)) return t->t_guts.base->d_type;
        if (!is_error(t) && !(is_pointer(t) && is_error(t->t_guts.base->d_type))) {
            sem_error("a plain method receiver must be a record pointer", {}, recv->d_loc);
            type_line(t);
        }
    } else if (recv->d_kind == def_kind::VPARAM) {
        if (is_record(t)) return t;
        if (!is_error(t) && !(is_pointer(t) && is_error(t->t_guts.base->d_type))) {
            sem_error("a VAR method receiver must have a record type", {}, recv->d_loc);
            type_line(t);
        }
    } else {
        internal_error("find_receiver");
    }
    return nullptr;
}

void check_method_decl(check_ctx &cx, decl *dc, type *t) {
    if (cx.level > 0) {
        sem_error("methods may only be declared at the outermost level", {}, dc->nm->x_loc);
        return;
    }
    const proc_desc &p = t->t_guts.proc;
    if (p.p_params.empty()) internal_error("find_receiver");
    type *r = receiver_record(p.p_params[0]);
    if (!r) return;
    if (r->t_module != current_module) {
        // Its descriptor and method table belong to the other module.
        sem_error("a method can only be declared for a record type of this module", {},
                  dc->nm->x_loc);
        return;
    }
    def *m = new_def(dc->nm->x_name, def_kind::METHOD, t, dc->mark, dc->nm->x_loc, cx.level);
    add_method(r, dc->nm, m);
}

void check_proc_decl(check_ctx &cx, scope *env, decl *dc) {
    int own_frame = 0;
    const bool lib = dc->kind == decl_kind::LIBPROC;
    if (lib && cx.level > 0)
        sem_error("library routines must be declared at the outermost level", {}, dc->nm->x_loc);
    type *t = check_heading(cx, dc->is_method, env, dc->head, lib ? &own_frame : &dc->body->frame_size);
    if (dc->is_method) {
        check_method_decl(cx, dc, t);
        return;
    }
    std::string label = name_of(current_module) + ".";
    if (cx.level > 0) label += new_label('P') + ".";
    label += name_of(dc->nm->x_name);
    def *d = new_def(dc->nm->x_name, def_kind::PROC, t, dc->mark, dc->nm->x_loc, cx.level);
    d->d_label = label;
    dc->nm->x_def = d;
    declare(env, d);
}

// A procedure heading declared ahead of its procedure (PROCEDURE ^P).
struct forward_rec {
    decl *dc;
    type *t;          // the procedure type of its heading
    const type *rec;  // a method's record type, else nullptr
    bool done = false;
};

// What the declarations of one block carry from one to the next.
struct block_state {
    placeholder_list types;  // the TYPE definitions of step one, in order
    size_t next_type = 0;
    std::vector<forward_rec> forwards;
    // The forwards of each name, as indexes into `forwards`.
    std::unordered_map<symbol, std::vector<size_t>> forward_index;

    // The open forward declaration of this name, kind and record, if any.
    forward_rec *open_forward(symbol name, bool method, const type *rec) {
        auto it = forward_index.find(name);
        if (it == forward_index.end()) return nullptr;
        for (size_t i : it->second) {
            forward_rec &f = forwards[i];
            if (!f.done && f.dc->is_method == method && f.rec == rec) return &f;
        }
        return nullptr;
    }
};

// The record type a method heading's receiver names, or nullptr.
const type *receiver_of(const type *t) {
    const proc_desc &p = t->t_guts.proc;
    if (p.p_params.empty()) return nullptr;
    const type *r = p.p_params[0]->d_type;
    if (is_pointer(r)) r = r->t_guts.base->d_type;
    return is_record(r) ? r : nullptr;
}

bool same_heading(const type *a, const type *b) {
    const proc_desc &p = a->t_guts.proc, &q = b->t_guts.proc;
    if (p.p_params.size() != q.p_params.size()) return false;
    for (size_t i = 0; i < p.p_params.size(); i++) {
        const def *x = p.p_params[i], *y = q.p_params[i];
        if (x->d_kind != y->d_kind || !proc_match(x->d_type, y->d_type)) return false;
    }
    return same_type(p.p_result, q.p_result);
}

void check_forward(check_ctx &cx, scope *env, decl *dc, block_state &st) {
    int frame = 0;  // the heading's copies belong to the full declaration
    type *t = check_heading(cx, dc->is_method, env, dc->head, &frame);
    const type *rec = dc->is_method ? receiver_of(t) : nullptr;
    if (st.open_forward(dc->nm->x_name, dc->is_method, rec)) {
        sem_error("'$' has already been declared", {dc->nm->x_name}, dc->nm->x_loc);
        return;
    }
    st.forward_index[dc->nm->x_name].push_back(st.forwards.size());
    st.forwards.push_back({dc, t, rec});
}

// A full declaration completes the forward declaration of the same name
// (and, for a method, of the same record) before it in the block.
void complete_forward(decl *dc, block_state &st) {
    def *d = dc->nm->x_def;
    if (d == dummy_def) return;
    const type *rec = dc->is_method ? receiver_of(d->d_type) : nullptr;
    forward_rec *f = st.open_forward(dc->nm->x_name, dc->is_method, rec);
    if (!f) return;
    f->done = true;
    if (!same_heading(f->t, d->d_type) || f->dc->mark != dc->mark)
        sem_error("'$' does not match its forward declaration on line $",
                  {dc->nm->x_name, line_num(f->dc->nm->x_loc)}, dc->nm->x_loc);
}

void check_decl(check_ctx &cx, const allocator &alloc, scope *env, decl *dc, block_state &st) {
    switch (dc->kind) {
    case decl_kind::CONST: check_const(cx, env, dc); break;
    case decl_kind::VARDECL:
        declare_vars(cx, env, dc, [&](def *d) { allocate(alloc, d); });
        break;
    case decl_kind::TYPE:
        if (st.next_type >= st.types.size()) internal_error("typedecl");
        check_type_decl(cx, env, dc, st.types[st.next_type++]);
        break;
    case decl_kind::PROCDECL:
        check_proc_decl(cx, env, dc);
        complete_forward(dc, st);
        break;
    case decl_kind::LIBPROC: check_proc_decl(cx, env, dc); break;
    case decl_kind::FORWARD: check_forward(cx, env, dc, st); break;
    case decl_kind::DUMMY: break;
    }
}

void top_level_done(decl *dc) {
    if (checked_top_level && err_count == 0) checked_top_level(dc);
}

void check_body(check_ctx &cx, scope *env, decl *dc);

// A dropped top-level procedure is parsed again into the procedure arena,
// takes over its definition and the frame of its heading's copies from the
// declaration checked before, is checked and handed on, and then dropped
// again with the arena.
void check_dropped_body(check_ctx &cx, scope *env, decl *dc) {
    use_procedure_arena(true);
    decl *pd = reparse(dc->body);
    if (pd->kind != dc->kind || pd->is_method != dc->is_method || pd->nm->x_name != dc->nm->x_name)
        internal_error("parsing a procedure again");
    pd->nm->x_def = dc->nm->x_def;
    pd->body->frame_size = dc->body->frame_size;
    check_body(cx, env, pd);
    dc->body->frame_size = pd->body->frame_size;
    top_level_done(pd);
    use_procedure_arena(false);
    reset_procedure_arena();
}

// The body of a procedure or method whose declaration was accepted, in the
// scope of its parameters, one level deeper.
void check_body(check_ctx &cx, scope *env, decl *dc) {
    def *d = dc->nm->x_def;
    if (d == dummy_def) return;
    if (dc->body->dropped) {
        check_dropped_body(cx, env, dc);
        return;
    }
    const proc_desc &p = d->d_type->t_guts.proc;
    check_ctx inner;
    inner.parent = &cx;
    inner.level = cx.level + 1;
    scope *penv = scope_with(env, p.p_params);
    inner.body_scope = penv;
    scope *saved = body_scope;
    body_scope = penv;
    allocator locals{alloc_kind::LOCAL, &dc->body->frame_size};
    check_block(inner, locals, p.p_result, penv, dc->nm->x_loc, dc->body);
    body_scope = saved;
}

bool has_return(const stmt_list *ss);

bool has_return(const stmt *s) {
    switch (s->kind) {
    case stmt_kind::RETURN: return true;
    case stmt_kind::IF:
        for (const if_arm &a : *s->if_arms)
            if (has_return(a.body)) return true;
        return s->else_part && has_return(s->else_part);
    case stmt_kind::CASE:
        for (const case_arm &a : *s->case_arms)
            if (has_return(a.body)) return true;
        return s->else_part && has_return(s->else_part);
    case stmt_kind::WITH:
        for (const with_branch &b : *s->branches)
            if (has_return(b.body)) return true;
        return s->else_part && has_return(s->else_part);
    case stmt_kind::WHILE:
    case stmt_kind::REPEAT:
    case stmt_kind::LOOP:
    case stmt_kind::FOR: return has_return(s->body);
    default: return false;
    }
}

bool has_return(const stmt_list *ss) {
    for (const stmt *s : *ss)
        if (has_return(s)) return true;
    return false;
}

void warn_unused(scope *env) {
    for (def *d : scope_defs(env)) {
        if (d->d_used) continue;
        if (d->d_kind == def_kind::VAR || d->d_kind == def_kind::PROC)
            sem_warn("$ is declared but not used", {d->d_tag}, d->d_loc);
        else if (d->d_kind == def_kind::MODULE)
            sem_warn("$ is imported but never used", {d->d_tag}, d->d_loc);
    }
}

}  // namespace

// ---- blocks ----

void number_all_methods(bool report);

void check_block(check_ctx &cx, const allocator &alloc, type *result, scope *env, location loc,
                 block *b) {
    block_state st;
    st.types = declare_type_names(cx, env, b);
    for (decl *dc : *b->decls) check_decl(cx, alloc, env, dc, st);
    for (const forward_rec &f : st.forwards)
        if (!f.done)
            sem_error("'$' is declared forward but never defined", {f.dc->nm->x_name},
                      f.dc->nm->x_loc);
    if (cx.level == 0) number_all_methods(false);
    for (decl *dc : *b->decls) {
        if (dc->kind == decl_kind::PROCDECL) check_body(cx, env, dc);
        if (cx.level == 0 && !dc->body) top_level_done(dc);
    }
    cx.result_type = result;
    cx.frame = {alloc_kind::LOCAL, &b->frame_size};
    check_stmts(cx, cx.frame, env, b->body);
    warn_unused(env);
    if (!is_void(result) && !has_return(b->body))
        sem_warn("this function contains no RETURN statement", {}, loc);
    b->frame_size = align_up(b->frame_size, frame_align);
}

// ---- methods ----

namespace {

// The first way in which method m of record r differs from the method pm it
// overrides, or nullptr when it matches.
const char *override_difference(const def *m, const def *pm) {
    const proc_desc &p = m->d_type->t_guts.proc, &q = pm->d_type->t_guts.proc;
    if (p.p_params[0]->d_kind != q.p_params[0]->d_kind) return "receiver mode";
    if (p.p_params.size() != q.p_params.size()) return "parameters";
    for (size_t i = 1; i < p.p_params.size(); i++) {
        const def *x = p.p_params[i], *y = q.p_params[i];
        if (x->d_kind != y->d_kind || !proc_match(x->d_type, y->d_type)) return "parameters";
    }
    if (!same_type(p.p_result, q.p_result)) return "result type";
    if (m->d_export != pm->d_export) return "export status";
    return nullptr;
}

void number_methods(type *r, bool report) {
    record_desc &rec = r->t_guts.rec;
    type *parent = is_record(rec.r_parent) ? rec.r_parent : nullptr;
    rec.r_nmeth = parent ? parent->t_guts.rec.r_nmeth : 0;
    for (def *m : rec.r_methods) {
        def *pm = parent ? find_member(parent, m->d_tag) : nullptr;
        if (pm && pm->d_kind == def_kind::METHOD) {
            const char *what = report ? override_difference(m, pm) : nullptr;
            if (what)
                sem_error("method '$.$' overrides '$.$' with different $",
                          {type_name_of(r), m->d_tag, type_name_of(parent), pm->d_tag, what},
                          m->d_loc);
            m->m_slot = pm->m_slot;
        } else {
            m->m_slot = rec.r_nmeth++;
        }
    }
}

}  // namespace

// The method slots of the module's records.  Code generated along with the
// check needs them before the overrides are checked, so they are numbered
// silently once the module's declarations are checked; the numbering after
// the bodies, which reports, gives the same slots and numbers the records
// declared in the bodies too.
void number_all_methods(bool report) {
    for (type *r : all_records())
        if (r->t_module == current_module) number_methods(r, report);
}

void (*checked_top_level)(decl *d) = nullptr;

// ---- the module ----

void check_module(module *m) {
    check_ctx cx;
    scope *env = open_scope(builtin_scope);
    cx.body_scope = env;
    body_scope = env;
    for (const import &imp : *m->imports) import_module(env, imp);
    if (err_count > 0) return;
    check_block(cx, {alloc_kind::MODULE, nullptr}, void_type, env, no_loc, m->body);
    number_all_methods(true);
    m->defs = scope_defs(env);
}

// ---- statements ----

namespace {

void check_stmt(check_ctx &cx, const allocator &alloc, scope *env, stmt *s);

void check_test(scope *env, expr *e, const char *msg) {
    type *t = check_expr(env, e);
    if (!is_boolean_test(t)) {
        expr_error(msg, {}, e);
    }
}

void check_list(check_ctx &cx, const allocator &alloc, scope *env, stmt_list *ss) {
    if (ss) check_stmts(cx, alloc, env, ss);
}

struct case_label {
    int32_t lo, hi;
    location loc;
};

void check_duplicates(std::vector<case_label> &labels, bool chars) {
    std::stable_sort(labels.begin(), labels.end(), [](const case_label &a, const case_label &b) {
        return a.lo != b.lo ? a.lo < b.lo : a.loc.start < b.loc.start;
    });
    bool any = false;
    int32_t covered = 0;  // the highest value covered by the labels before
    for (const case_label &l : labels) {
        if (any && l.lo <= covered) {
            if (chars)
                sem_error("this is a duplicate case label for value $",
                          {sprintf("'$'", {char(l.lo)})}, l.loc);
            else
                sem_error("this is a duplicate case label for value $", {l.lo}, l.loc);
        }
        if (!any || l.hi > covered) covered = l.hi;
        any = true;
    }
}

void check_case(check_ctx &cx, const allocator &alloc, scope *env, stmt *s) {
    type *t = check_expr(env, s->value);
    if (!same_type(t, integer_type) && !same_type(t, char_type)) {
        expr_error("the expression after CASE must have type INTEGER or CHAR", {}, s->value);
        return;
    }
    std::vector<case_label> labels;
    for (case_arm &arm : *s->case_arms) {
        for (element &el : *arm.labels) {
            // A label that is not a constant of the selector's type stands
            // for no value: the 0 it gives must not be a duplicate.
            const int errors = err_count;
            int32_t lo = const_of_type(env, t, "a case label", el.lo).i;
            int32_t hi = el.hi ? const_of_type(env, t, "a case label", el.hi).i : lo;
            location loc = el.hi ? join(el.lo->e_loc, el.hi->e_loc) : el.lo->e_loc;
            if (err_count > errors) continue;
            // An empty range is still a label: its low value takes part in
            // the duplicate scan like any other.
            if (lo > hi) sem_error("this case label is an empty range", {}, loc);
            labels.push_back({lo, hi, loc});
        }
        check_list(cx, alloc, env, arm.body);
    }
    check_duplicates(labels, !is_error(t) && same_type(t, char_type));
    check_list(cx, alloc, env, s->else_part);
}

void check_for(check_ctx &cx, const allocator &alloc, scope *env, stmt *s) {
    type *t = check_expr(env, s->target);
    if (!is_variable(s->target)) {
        sem_error("the name after FOR must be a variable", {}, s->target->e_loc);
    } else if (!is_integer(t)) {
        expr_error("the variable in a FOR statement must be an integer", {}, s->target);
    }
    check_assign("as a starting value", env, t, s->value, s->value->e_loc);
    check_assign("as an ending value", env, t, s->limit, s->limit->e_loc);
    if (s->step) {
        type *st = const_expr(env, "the step", s->step).second;
        if (!is_integer(st)) {
            expr_error("the step of a FOR statement must be an integer", {}, s->step);
        }
    }
    if (s->limit->kind != expr_kind::LITERAL) s->limit_temp = alloc_temp(alloc, t);
    check_list(cx, alloc, env, s->body);
}

// A copy of a module's scope in which `v` is replaced by `guarded`: what
// M.v names inside a WITH branch that guards an imported variable.
scope *scope_guarding(const scope *mod, const def *v, def *guarded) {
    scope *s = new_scope();
    for (def *d : scope_defs(mod)) (void)define(s, d == v ? guarded : d);
    return s;
}

void check_with(check_ctx &cx, const allocator &alloc, scope *env, stmt *s) {
    for (with_branch &br : *s->branches) {
        def *x = lookup_name(env, br.var);
        def *td = lookup_type_name(env, br.type_name);
        if (!x || !td) continue;
        check_typetest(name_expr(br.var, x), td->d_type, br.var->x_loc);
        scope *inner = open_scope(env);
        // The guarded copy keeps everything of x (its kind, level, offset,
        // label and whatever its kind carries) but its type.
        def *g = new def(*x);
        g->d_module = current_module;
        g->d_type = td->d_type;
        g->d_export = export_mark::NONE;
        g->d_loc = br.var->x_loc;
        g->d_used = true;
        g->d_param = 0;
        if (br.var->x_module == current_module) {
            declare(inner, g);
        } else {
            // M.v: the guarded copy stays the other module's variable, with
            // its export mark, and M is redefined to see it.
            g->d_module = x->d_module;
            g->d_export = x->d_export;
            def *m = find_def(env, br.var->x_module);
            def *gm = new_def(m->d_tag, def_kind::MODULE, m->d_type, export_mark::NONE, m->d_loc, 0);
            gm->d_module = m->d_module;
            gm->d_used = true;
            gm->m_scope = scope_guarding(m->m_scope, x, g);
            declare(inner, gm);
        }
        check_list(cx, alloc, inner, br.body);
    }
    check_list(cx, alloc, env, s->else_part);
}

void check_return(check_ctx &cx, scope *env, stmt *s) {
    if (cx.level == 0) {
        sem_error("a RETURN statement is not allowed in a module body", {}, s->loc);
        return;
    }
    if (s->value) {
        if (is_void(cx.result_type))
            sem_error("this RETURN statement should not specify a result", {}, s->loc);
        else
            check_assign("in a RETURN statement", env, cx.result_type, s->value, s->value->e_loc);
    } else if (!is_void(cx.result_type) && !is_error(cx.result_type)) {
        sem_error("this RETURN statement must have a result", {}, s->loc);
    }
}

void check_stmt(check_ctx &cx, const allocator &alloc, scope *env, stmt *s) {
    switch (s->kind) {
    case stmt_kind::ASSIGN: {
        type *t = check_desig(env, s->target);
        if (!is_variable(s->target))
            sem_error("the LHS of an assignment must be a variable", {}, s->target->e_loc);
        check_assign("on the RHS of this assignment", env, t, s->value, s->value->e_loc);
        break;
    }
    case stmt_kind::PCALL: {
        expr *call = s->value;
        if (call->kind != expr_kind::CALL) internal_error("proc call");
        type *rt = check_call(env, call->x, call->args, call, false);
        call->e_type = rt;
        if (!is_void(rt) && !is_error(rt))
            sem_error("this function should not be used as a proper procedure", {}, s->loc);
        break;
    }
    case stmt_kind::RETURN: check_return(cx, env, s); break;
    case stmt_kind::IF:
        for (if_arm &arm : *s->if_arms) {
            check_test(env, arm.cond, "the test in an IF statement must have type BOOLEAN");
            check_list(cx, alloc, env, arm.body);
        }
        check_list(cx, alloc, env, s->else_part);
        break;
    case stmt_kind::CASE: check_case(cx, alloc, env, s); break;
    case stmt_kind::WHILE:
        check_test(env, s->value, "the test in a WHILE statemenet must have type BOOLEAN");
        check_list(cx, alloc, env, s->body);
        break;
    case stmt_kind::REPEAT:
        check_list(cx, alloc, env, s->body);
        check_test(env, s->value, "the test after UNTIL must have type BOOLEAN");
        break;
    case stmt_kind::LOOP: {
        stmt *outer = cx.loop;
        cx.loop = s;
        cx.loop_depth++;
        check_list(cx, alloc, env, s->body);
        cx.loop_depth--;
        cx.loop = outer;
        break;
    }
    case stmt_kind::EXIT:
        if (cx.loop_depth == 0)
            sem_error("this EXIT statement is not inside a LOOP statement", {}, s->loc);
        break;
    case stmt_kind::FOR: check_for(cx, alloc, env, s); break;
    case stmt_kind::WITH: check_with(cx, alloc, env, s); break;
    case stmt_kind::ERRSTMT: internal_error("check ErrStmt");
    }
}

}  // namespace

void check_stmts(check_ctx &cx, const allocator &alloc, scope *env, stmt_list *ss) {
    for (stmt *s : *ss) check_stmt(cx, alloc, env, s);
}

}  // namespace tn
