MODULE HeaderIsSeventy9;








END Wrong.
