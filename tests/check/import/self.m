MODULE self;
IMPORT (* ERROR "a module must not import itself (boy, are you inept!)" *) self;
END self.
