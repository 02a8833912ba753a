                                                            -*- Autoconf -*-
# Bison skeleton of the compiler's parser: instead of a parsing function it
# writes the grammar's tables, the rule texts and the semantic actions, which
# the table interpreter in yyparse.cpp runs.  The header holds the tokens.
m4_include(b4_skeletonsdir/[c.m4])

# Every table is of int, so that the engine reads them all alike.
m4_define([b4_int_type_for], [int])
m4_define([b4_null], [nullptr])

# $$, $k, @$ and @k inside the actions: the stack is handed to the action
# function with its top entry.
m4_define([b4_lhs_value], [b4_symbol_value(yyval, [$1], [$2])])
m4_define([b4_rhs_value],
[b4_symbol_value([yysp@{b4_subtract([$2], [$1])@}.val], [$3], [$4])])
m4_define([b4_lhs_location], [(yyloc)])
m4_define([b4_rhs_location], [(yysp@{b4_subtract([$2], [$1])@}.loc)])

b4_output_begin([b4_spec_header_file])
[// Generated from the grammar: the token numbers shared by lexer and parser.
#pragma once
namespace tn {
]b4_token_enums[
}  // namespace tn
]b4_output_end

b4_output_begin([b4_parser_file_name])
[// Generated from the grammar: parse tables, rule texts and actions.
]b4_percent_code_get([[top]])[
]b4_percent_code_get[
namespace tn {
namespace {

]b4_integral_parser_table_define([pact], [b4_pact])[
]b4_integral_parser_table_define([defact], [b4_defact])[
]b4_integral_parser_table_define([pgoto], [b4_pgoto])[
]b4_integral_parser_table_define([defgoto], [b4_defgoto])[
]b4_integral_parser_table_define([table], [b4_table])[
]b4_integral_parser_table_define([check], [b4_check])[
]b4_integral_parser_table_define([r1], [b4_r1])[
]b4_integral_parser_table_define([r2], [b4_r2])[
]b4_integral_parser_table_define([prhs], [b4_prhs])[
]b4_integral_parser_table_define([rhs], [b4_rhs])[
]b4_integral_parser_table_define([translate], [b4_translate])[

const char *const yytname[] = {
  ]b4_tname[
};

}  // namespace

const parse_tables parser_tables = {
    yypact, yydefact, yypgoto, yydefgoto, yytable, yycheck, yyr1, yyr2,
    yyprhs, yyrhs, yytranslate, yytname,
    ]b4_last[, ]b4_tokens_number[, ]b4_code_max[,
    ]b4_pact_ninf[, ]b4_table_ninf[,
};

#define YYERROR return false
bool parser_action(int yyn, stack_entry<yystype> *yysp, yystype &yyval, location &yyloc) {
    (void)yysp;
    (void)yyloc;
    switch (yyn) {
]b4_user_actions[
    default: break;
    }
    return true;
}
#undef YYERROR

}  // namespace tn
]b4_percent_code_get([[epilogue]])[
]b4_output_end
