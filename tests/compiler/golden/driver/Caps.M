(* args: -d 1 *)
MODULE Caps;
END Caps.
