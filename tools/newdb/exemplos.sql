-- The try-it rows of newdb --exemplos, on top of the demo rows: three customers (a company in the state, a company
-- in another state, a consumer) and five products with their units, prices, operations and opening stock, so that
-- a newcomer types a sale in the first minute. Read only by newdb, which applies it in one transaction after the
-- demo rows. Test documents with valid check digits. Encoding: ISO 8859-1, the database's character set.

insert into AUGC0301 (CODIGO_CLIENTE, NOME, PESSOA_FISICAOUJURIDICA, CGC_CNPJ, CLIE, ENDERECO, BAIRRO, CIDADE,
  ESTADO, CEP, TIPO_CLIENTE, LOCAL_EMPRESA) values
  ('00001', 'MERCADO BOA VISTA LTDA', 'J', '12.312.312/0001-10', '029/0176549', 'AVENIDA ASSIS BRASIL, 2500',
   'PASSO D''AREIA', 'PORTO ALEGRE', 'RS', '91010-004', '1', '01');
insert into AUGC0301 (CODIGO_CLIENTE, NOME, PESSOA_FISICAOUJURIDICA, CGC_CNPJ, CLIE, ENDERECO, BAIRRO, CIDADE,
  ESTADO, CEP, TIPO_CLIENTE, LOCAL_EMPRESA) values
  ('00002', 'DISTRIBUIDORA ILHA DO SUL LTDA', 'J', '45.645.645/0001-10', '255.113.463', 'RUA FELIPE SCHMIDT, 300',
   'CENTRO', 'FLORIANÓPOLIS', 'SC', '88010-001', '1', '01');
insert into AUGC0301 (CODIGO_CLIENTE, NOME, PESSOA_FISICAOUJURIDICA, CGC_CNPJ, CLIE, ENDERECO, BAIRRO, CIDADE,
  ESTADO, CEP, TIPO_CLIENTE, LOCAL_EMPRESA) values
  ('00003', 'MARIA DA SILVA', 'F', '529.982.247-25', null, 'RUA DA REPÚBLICA, 45', 'CIDADE BAIXA',
   'PORTO ALEGRE', 'RS', '90050-321', '1', '01');

-- Products: unit, sale price, the product's own ICMS rate and exit operation (1 sale in the state, 3 with tax
-- substitution), and the opening stock of the count.
insert into ACEC1101 (CODIGO, DESCRICAO, UNIDADE_MEDIDA, PCO_VENDA, PERCENTUAL_ICMS, AIQ_IPI, OFCODIGO,
  COM_FAB_S_FS, TIPO_SUB_TRIB, PRIMUNE, NO_VOLUMES, ESTOQUE) values
  ('00001', 'CAFÉ TORRADO E MOÍDO 500 G', 'UN', 18.90, 18, 0, '1', '1', 'T', 'N', 0, 120);
insert into ACEC1101 (CODIGO, DESCRICAO, UNIDADE_MEDIDA, PCO_VENDA, PERCENTUAL_ICMS, AIQ_IPI, OFCODIGO,
  COM_FAB_S_FS, TIPO_SUB_TRIB, PRIMUNE, NO_VOLUMES, ESTOQUE) values
  ('00002', 'AÇÚCAR CRISTAL', 'KG', 4.75, 18, 0, '1', '1', 'T', 'N', 0, 250.5);
insert into ACEC1101 (CODIGO, DESCRICAO, UNIDADE_MEDIDA, PCO_VENDA, PERCENTUAL_ICMS, AIQ_IPI, OFCODIGO,
  COM_FAB_S_FS, TIPO_SUB_TRIB, PRIMUNE, NO_VOLUMES, ESTOQUE) values
  ('00003', 'ÁGUA MINERAL 1,5 L (CAIXA COM 6)', 'CX', 15.60, 18, 0, '3', '1', 'T', 'N', 0, 80);
insert into ACEC1101 (CODIGO, DESCRICAO, UNIDADE_MEDIDA, PCO_VENDA, PERCENTUAL_ICMS, AIQ_IPI, OFCODIGO,
  COM_FAB_S_FS, TIPO_SUB_TRIB, PRIMUNE, NO_VOLUMES, ESTOQUE) values
  ('00004', 'FITA ADESIVA TRANSPARENTE', 'M', 0.35, 18, 0, '1', '1', 'T', 'N', 0, 1000);
insert into ACEC1101 (CODIGO, DESCRICAO, UNIDADE_MEDIDA, PCO_VENDA, PERCENTUAL_ICMS, AIQ_IPI, OFCODIGO,
  COM_FAB_S_FS, TIPO_SUB_TRIB, PRIMUNE, NO_VOLUMES, ESTOQUE) values
  ('00005', 'DETERGENTE NEUTRO 500 ML', 'PC', 2.99, 18, 0, '1', '1', 'T', 'N', 0, 300);
