! A last line without a newline is accepted when it is a comment.
! bytes: e8
MODULE X 0
RETURN 0
MODEND
! no newline