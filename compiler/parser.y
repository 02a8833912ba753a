/* The grammar of the language as the compiler accepts it, with the actions
   that build the syntax tree.  The rules keep their numbers (1 to 147 in the
   order below, then 148 to 161 for the forms added after them), which the
   parser trace shows.  Bison turns it into tables (see yyparse.m4) that the
   engine in yyparse.cpp interprets. */

%define api.value.type {tn::yystype}
%define api.token.prefix {T_}
/* Reduce without a lookahead only in states whose sole action is that
   reduction, so that an error is found before an empty rule's action runs. */
%define lr.default-reduction consistent

/* The shift/reduce conflicts, each resolved by shifting:
   - 32 come from the rules for an unclosed parenthesis, 112 (LPAR expr) and
     120 (LPAR exprs): since such a factor may be followed by anything that
     follows a factor, an operator, a selector, "," or ")" after an
     expression could also end it.  Shifting continues the expression, so
     ")" closes a parenthesis or an argument list (rules 111 and 119) and
     the unclosed rules apply only where nothing else can;
   - 1 in "IMPORT IMPORT a ;": the ";" is the inner list's semi, not an
     empty one (rule 147) followed by the outer one;
   - 1 when recovery offers the error token after a statement list: it is
     shifted for rule 50 rather than reducing the empty rule 54 for an
     erroneous statement (rule 69).
   The rules from 148 on add no conflict. */
%expect 34

%code top {
#include "parser.h"
}

%token <sym> IDENT
%token <op> MULOP ADDOP RELOP
%token <num> NUMBER
%token <real> FLOCON DBLCON
%token <ch> CHAR
%token <text> STRING DECIMAL
%token SEMI DOT COLON LPAR RPAR COMMA SUB BUS LBRACE RBRACE STAR UPARROW
%token EQUAL MINUS PLUS ASSIGN VBAR DOTDOT NOT BADTOK IMPOSSIBLE SKIP
%token ARRAY BEGIN BY CASE CONST DO ELSE ELSIF END EXIT FOR IF IMPORT IS
%token LOOP MODULE NIL OF POINTER PROC RECORD REPEAT RETURN THEN TO TYPE
%token UNTIL VAR WHILE WITH

%type <m> module
%type <nm> modname name qualid result parent
%type <imps> imports
%type <imps> import
%type <b> block
%type <ss> body stmts stmts_a stmts_b else_part
%type <ds> decls decl const_decls type_decls var_decls formals fields
%type <d> const_decl type_decl var_decl proc receiver formal fieldlist
%type <h> params
%type <sym> opt_ident
%type <s> stmt0 stmt1
%type <ifs> if_chain
%type <carms> arms
%type <carm> arm
%type <els> elements
%type <el> element
%type <wbs> branches
%type <wb> branch
%type <e> by_part expr simple term factor desig setexp
%type <es> actuals exprs
%type <t> typexpr
%type <dids> defids
%type <did> defid
%type <mark> export

%start module

%%

module: MODULE modname semi imports block opt_ident DOT
        { check_end_name($2->x_name, $6);
          $$ = make_module($2, in_order($4), $5); } ;

modname: name  { check_module_name($1); $$ = $1; } ;

imports: %empty                     { $$ = new_list<import_list>(); }
    | IMPORT imports semi           { $$ = $2; }
    | import                        { $$ = $1; }
    | import COMMA imports          { $$ = append_rev($3, $1); } ;

import: IDENT                       { $$ = one_import($1, $1, @$); }
    | IDENT ASSIGN IDENT            { $$ = one_import($1, $3, @$); } ;

block: decls body END               { $$ = make_block($1, $2); } ;

body: %empty                        { $$ = new_list<stmt_list>(); }
    | BEGIN stmts                   { $$ = $2; } ;

decls: %empty                       { $$ = open_block(); }
    | decls decl                    { $$ = concat($1, $2); } ;

decl: CONST const_decls             { $$ = in_order($2); }
    | VAR var_decls                 { $$ = in_order($2); }
    | TYPE type_decls               { $$ = in_order($2); }
    | proc                          { $$ = new_list<decl_list>($1); }
    | error SEMI                    { $$ = new_list<decl_list>(); } ;

const_decls: const_decl             { $$ = new_list<decl_list>($1); }
    | const_decl const_decls        { $$ = push($2, $1); } ;

const_decl: defid EQUAL expr semi   { $$ = const_decl($1, $3, @$); } ;

type_decls: type_decl               { $$ = new_list<decl_list>($1); }
    | type_decl type_decls          { $$ = push($2, $1); } ;

type_decl: defid EQUAL typexpr semi { $$ = type_decl($1, $3, @$); } ;

var_decls: var_decl                 { $$ = new_list<decl_list>($1); }
    | var_decl var_decls            { $$ = push($2, $1); } ;

var_decl: defids COLON typexpr semi { $$ = var_decl(def_kind::VAR, $1, $3, @$); } ;

proc: PROC name export params semi block opt_ident semi
        { check_end_name($2->x_name, $7);
          $$ = proc_decl(false, $2, $3, $4, $6, @$); }
    | PROC receiver name export params semi block opt_ident semi
        { check_end_name($3->x_name, $8);
          $$ = proc_decl(true, $3, $4, with_receiver($2, $5), $7, @$); }
    | PROC name export params IS STRING semi
        { $$ = lib_proc($2, $3, $4, $6, @$); }
    | PROC error block opt_ident semi
        { $$ = make_decl(decl_kind::DUMMY, @$); } ;

receiver: LPAR defid COLON typexpr RPAR
        { $$ = var_decl(def_kind::CPARAM, new_list<defid_list>($2), $4, @$); }
    | LPAR VAR defid COLON typexpr RPAR
        { $$ = var_decl(def_kind::VPARAM, new_list<defid_list>($3), $5, @$); } ;

params: %empty                      { $$ = make_heading(new_list<decl_list>(), nullptr); }
    | LPAR RPAR result              { $$ = make_heading(new_list<decl_list>(), $3); }
    | LPAR formals RPAR result      { $$ = make_heading(in_order($2), $4); } ;

formals: formal                     { $$ = new_list<decl_list>($1); }
    | formal semi formals           { $$ = push($3, $1); } ;

formal: defids COLON typexpr        { $$ = var_decl(def_kind::CPARAM, $1, $3, @$); }
    | VAR defids COLON typexpr      { $$ = var_decl(def_kind::VPARAM, $2, $4, @$); } ;

result: %empty                      { $$ = nullptr; }
    | COLON qualid                  { $$ = $2; } ;

opt_ident: %empty                   { $$ = nullptr; }
    | IDENT                         { $$ = $1; } ;

stmts: stmts_a                      { $$ = $1; }
    | stmts_b                       { $$ = $1; } ;

stmts_a: %empty                     { $$ = new_list<stmt_list>(); }
    | stmts_a SEMI                  { $$ = $1; }
    | stmts_b SEMI                  { $$ = $1; }
    | stmts_b error SEMI            { $$ = $1; } ;

stmts_b: stmts_a stmt0              { $$ = push($1, $2); }
    | stmts_a stmt1                 { $$ = push($1, $2); }
    | stmts_b missing stmt1         { $$ = push($1, $3); } ;

missing: %empty                     { parse_error("missing ';'"); } ;

stmt0: desig ASSIGN expr            { $$ = assign_stmt($1, $3, @$); }
    | desig                         { $$ = call_stmt($1, @$); } ;

stmt1: RETURN                       { $$ = return_stmt(nullptr, @$); }
    | RETURN expr                   { $$ = return_stmt($2, @$); }
    | if_chain else_part END        { $$ = if_stmt($1, $2, @$); }
    | CASE expr OF arms else_part END
                                    { $$ = case_stmt($2, in_order($4), $5, @$); }
    | CASE error arms else_part END { $$ = make_stmt(stmt_kind::ERRSTMT, @$); }
    | WHILE expr DO stmts END       { $$ = loop_stmt(stmt_kind::WHILE, $2, $4, @$); }
    | WHILE error stmts END         { $$ = make_stmt(stmt_kind::ERRSTMT, @$); }
    | REPEAT stmts UNTIL expr       { $$ = loop_stmt(stmt_kind::REPEAT, $4, $2, @$); }
    | LOOP stmts END                { $$ = loop_stmt(stmt_kind::LOOP, nullptr, $2, @$); }
    | EXIT                          { $$ = make_stmt(stmt_kind::EXIT, @$); }
    | FOR name ASSIGN expr TO expr by_part DO stmts END
                                    { $$ = for_stmt(name_expr($2, @2), $4, $6, $7, $9, @$); }
    | WITH branches else_part END   { $$ = with_stmt(in_order($2), $3, @$); }
    | error                         { $$ = make_stmt(stmt_kind::ERRSTMT, @$); } ;

if_chain: IF expr THEN stmts        { $$ = new_list<if_list>(if_arm{$2, $4}); }
    | IF error stmts                { $$ = new_list<if_list>(); }
    | if_chain ELSIF expr THEN stmts
                                    { $$ = push($1, if_arm{$3, $5}); }
    | if_chain ELSIF error stmts    { $$ = $1; } ;

else_part: %empty                   { $$ = nullptr; }
    | ELSE stmts                    { $$ = $2; } ;

arms: arm                           { $$ = new_list<case_list>(*$1); }
    | arm VBAR arms                 { $$ = push($3, *$1); } ;

arm: elements COLON stmts           { $$ = new_node<case_arm>(in_order($1), $3); } ;

elements: element                   { $$ = new_list<element_list>($1); }
    | element COMMA elements        { $$ = push($3, $1); } ;

element: expr                       { $$ = element{$1, nullptr}; }
    | expr DOTDOT expr              { $$ = element{$1, $3}; } ;

branches: branch                    { $$ = new_list<branch_list>(*$1); }
    | branch VBAR branches          { $$ = push($3, *$1); } ;

branch: name COLON qualid DO stmts  { $$ = new_node<with_branch>($1, $3, $5); } ;

by_part: %empty                     { $$ = nullptr; }
    | BY expr                       { $$ = $2; } ;

expr: simple                        { $$ = $1; }
    | simple RELOP simple           { $$ = binop($2, $1, $3, @$); }
    | simple EQUAL simple           { $$ = binop(oper::EQ, $1, $3, @$); }
    | simple IS qualid              { $$ = type_test($1, $3, @$); } ;

simple: term                        { $$ = operand($1); }
    | PLUS term                     { $$ = monop(oper::UPLUS, operand($2), @$); }
    | MINUS term                    { $$ = negation($2, @$); }
    | simple PLUS term              { $$ = binop(oper::PLUS, $1, operand($3), @$); }
    | simple MINUS term             { $$ = binop(oper::MINUS, $1, operand($3), @$); }
    | simple ADDOP term             { $$ = binop($2, $1, operand($3), @$); } ;

term: factor                        { $$ = $1; }
    | term MULOP factor             { $$ = binop($2, operand($1), operand($3), @$); }
    | term STAR factor              { $$ = binop(oper::TIMES, operand($1), operand($3), @$); } ;

factor: NUMBER                      { $$ = make_int_literal($1, @$); }
    | DECIMAL                       { $$ = decimal($1, @$); }
    | FLOCON                        { $$ = make_real_literal($1, false, @$); }
    | DBLCON                        { $$ = make_real_literal($1, true, @$); }
    | CHAR                          { $$ = make_char_literal($1, @$); }
    | STRING                        { $$ = string_expr($1, @$); }
    | NIL                           { $$ = make_expr(expr_kind::NIL, @$); }
    | desig                         { $$ = $1; }
    | setexp                        { $$ = $1; }
    | NOT factor                    { $$ = monop(oper::NOT, operand($2), @$); }
    | LPAR expr RPAR                { $$ = $2; }
    | LPAR expr                     { parse_error("expression missing ')'"); YYERROR; } ;

desig: name                         { $$ = name_expr($1, @$); }
    | desig UPARROW                 { $$ = deref($1, @$); }
    | desig SUB exprs BUS           { $$ = subscripts($1, in_order($3), @$); }
    | desig DOT name                { $$ = select($1, $3, @$); }
    | desig actuals                 { $$ = call($1, $2, @$); } ;

actuals: LPAR RPAR                  { $$ = new_list<expr_list>(); }
    | LPAR exprs RPAR               { $$ = in_order($2); }
    | LPAR exprs                    { parse_error("procedure call missing ')'"); YYERROR; } ;

exprs: expr                         { $$ = new_list<expr_list>($1); }
    | expr COMMA exprs              { $$ = push($3, $1); } ;

setexp: LBRACE RBRACE               { $$ = set_expr(new_list<element_list>(), @$); }
    | LBRACE elements RBRACE        { $$ = set_expr(in_order($2), @$); } ;

typexpr: qualid                     { $$ = type_name($1, @$); }
    | POINTER TO typexpr            { $$ = type_of(texpr_kind::POINTER, $3, @$); }
    | ARRAY exprs OF typexpr        { $$ = array_of(in_order($2), $4, @$); }
    | ARRAY OF typexpr              { $$ = type_of(texpr_kind::FLEX, $3, @$); }
    | RECORD parent fields END      { $$ = record_of($2, in_order($3), @$); }
    | PROC params                   { $$ = proc_type($2, @$); } ;

parent: %empty                      { $$ = nullptr; }
    | LPAR qualid RPAR              { $$ = $2; } ;

fields: fieldlist                   { $$ = $1 ? new_list<decl_list>($1) : new_list<decl_list>(); }
    | fieldlist SEMI fields         { $$ = $1 ? push($3, $1) : $3; } ;

fieldlist: %empty                   { $$ = nullptr; }
    | defids COLON typexpr          { $$ = var_decl(def_kind::FIELD, $1, $3, @$); } ;

qualid: IDENT                       { $$ = make_name(current_module, $1, @$); }
    | IDENT DOT IDENT               { $$ = make_name($1, $3, @$); } ;

name: IDENT                         { $$ = make_name(current_module, $1, @$); } ;

defids: defid                       { $$ = new_list<defid_list>($1); }
    | defid COMMA defids            { $$ = push($3, $1); } ;

defid: IDENT export                 { $$ = make_defid($1, $2, @$); } ;

export: %empty                      { $$ = export_mark::NONE; }
    | MINUS                         { $$ = export_mark::READ_ONLY; }
    | STAR                          { $$ = export_mark::EXPORTED; } ;

semi: SEMI
    | %empty                        { parse_error("missing ';'"); } ;

/* The rules below come after the numbered ones above, so that those keep
   their numbers.  They add: forward declarations of procedures and
   methods; empty declaration sections; empty CASE arms (before the first
   arm, between arms and after the last, and a CASE with no arm at all);
   a qualified variable in a WITH branch. */

proc: PROC UPARROW name export params semi
        { $$ = forward_decl(false, $3, $4, $5, @$); }
    | PROC UPARROW receiver name export params semi
        { $$ = forward_decl(true, $4, $5, with_receiver($3, $6), @$); } ;

decl: CONST                         { $$ = new_list<decl_list>(); }
    | VAR                           { $$ = new_list<decl_list>(); }
    | TYPE                          { $$ = new_list<decl_list>(); } ;

/* An empty arm is nothing.  The rules that allow one start with a
   non-empty arm or with the bars after OF, so that the arms after an
   erroneous selector (rule 61) begin as before and its recovery is
   unchanged. */
arms: arm VBAR                      { $$ = new_list<case_list>(*$1); }
    | arm VBAR bars                 { $$ = new_list<case_list>(*$1); }
    | arm VBAR bars arms            { $$ = push($4, *$1); } ;

bars: VBAR
    | bars VBAR ;

stmt1: CASE expr OF bars arms else_part END
                                    { $$ = case_stmt($2, in_order($5), $6, @$); }
    | CASE expr OF bars else_part END
                                    { $$ = case_stmt($2, new_list<case_list>(), $5, @$); }
    | CASE expr OF else_part END    { $$ = case_stmt($2, new_list<case_list>(), $4, @$); } ;

branch: IDENT DOT IDENT COLON qualid DO stmts
        { $$ = new_node<with_branch>(make_name($1, $3, join(@1, @3)), $5, $7); } ;

%%
