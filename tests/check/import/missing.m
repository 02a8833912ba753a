(* modules: Quiet *)
MODULE missing;
(* A module that exports nothing leaves no symbol file behind. *)
IMPORT
  (* ERROR "the interface file 'Nowhere.i' cannot be found" *) Nowhere,
  (* ERROR "the interface file 'Quiet.i' cannot be found" *) Quiet;
END missing.
