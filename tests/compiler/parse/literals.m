(* args: -d 1 *)
MODULE literals;
CONST
  r = 1.5; d = 1.5D3; e = 2.5E-3; c = 41X; h = 0FFH; m = 80000000H; q = 'a';
  empty = ""; quoted = '"q"'; both = "it's"; begin = FFH;
  s = {1..10, 12};  (* a (* nested *) comment *)
END literals.
text after the final dot is never read: $ _ " (*
