MODULE closed;
(* Files: writing to a stream after closing it is an error, not a write
   through a dangling handle. *)
IMPORT Files;

VAR f: Files.Stream;

BEGIN
  f := Files.OpenStream("closed.txt", "w");
  Files.CloseStream(f);
  Files.PutString(f, "late")
END closed.
(* status: 2 *)
(* stderr: Runtime error: file not open in module Files *)
(* stderr: In procedure Files.PutString *)
(* stderr:    called from closed.%main *)
(* stderr:    called from Main *)
