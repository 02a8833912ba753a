-- 2-D arrays: the product of two n x n integer matrices.
local n = tonumber(arg[1]) or 200
local a, b, c = {}, {}, {}
for i = 0, n - 1 do
  a[i], b[i], c[i] = {}, {}, {}
  for j = 0, n - 1 do
    a[i][j] = (i * 7 + j * 3) % 100
    b[i][j] = (i * 5 + j * 11) % 100
  end
end
for i = 0, n - 1 do
  local ai, ci = a[i], c[i]
  for j = 0, n - 1 do
    local sum = 0
    for k = 0, n - 1 do sum = sum + ai[k] * b[k][j] end
    ci[j] = sum
  end
end
local check = 0
for i = 0, n - 1 do
  for j = 0, n - 1 do check = (check + c[i][j]) % 1000003 end
end
print(string.format("%d", check))
