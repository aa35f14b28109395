-- The rows a first sale needs on a new database that only the suite's sibling packages register (units,
-- fiscal operations and their CFOPs, payment terms, cities) and the company's identity, with valid test values.
-- Read only by newdb --demo, which applies it in one transaction after the bare new database is made.
-- Encoding: ISO 8859-1, the database's character set.

-- Units of measure: the product's unit is the description; fractional quantities only where they make sense.
insert into UNMED (CODIGO, DESCRICAO, UMFRACIONA) values ('1', 'UN', 'N');
insert into UNMED (CODIGO, DESCRICAO, UMFRACIONA) values ('2', 'KG', 'S');
insert into UNMED (CODIGO, DESCRICAO, UMFRACIONA) values ('3', 'CX', 'N');
insert into UNMED (CODIGO, DESCRICAO, UMFRACIONA) values ('4', 'PC', 'N');
insert into UNMED (CODIGO, DESCRICAO, UMFRACIONA) values ('5', 'M', 'S');
insert into UNMED (CODIGO, DESCRICAO, UMFRACIONA) values ('6', 'L', 'S');

-- The CFOPs of the fiscal book, five digits ("0" and the code), as the operations name them.
insert into ALFC2101 (CODIGO_OPERACAO, ENTRADA_SAIDA, DESCRICAO, ICMS, IPI) values
  ('05102', 'S', 'Venda de mercadoria adquirida ou recebida de terceiros', 18, 0);
insert into ALFC2101 (CODIGO_OPERACAO, ENTRADA_SAIDA, DESCRICAO, ICMS, IPI) values
  ('06102', 'S', 'Venda de mercadoria adquirida ou recebida de terceiros', 12, 0);
insert into ALFC2101 (CODIGO_OPERACAO, ENTRADA_SAIDA, DESCRICAO, ICMS, IPI) values
  ('05403', 'S', 'Venda de mercadoria com ST, como contribuinte substituto', 18, 0);
insert into ALFC2101 (CODIGO_OPERACAO, ENTRADA_SAIDA, DESCRICAO, ICMS, IPI) values
  ('01202', 'E', 'Devolução de venda de mercadoria adquirida de terceiros', 18, 0);
insert into ALFC2101 (CODIGO_OPERACAO, ENTRADA_SAIDA, DESCRICAO, ICMS, IPI) values
  ('02202', 'E', 'Devolução de venda de mercadoria adquirida de terceiros', 12, 0);
insert into ALFC2101 (CODIGO_OPERACAO, ENTRADA_SAIDA, DESCRICAO, ICMS, IPI) values
  ('05949', 'S', 'Outra saída de mercadoria não especificada', 0, 0);

-- The fiscal operations of a company under the normal tax regime in Rio Grande do Sul: sales in the state take
-- the product's ICMS rate, sales to another state the operation's interstate rate; no IPI, PIS or COFINS is
-- calculated. The switches not named keep what the operation register gives a new operation.
insert into AFVC0901 (COD_OP, TIPO_OP, COD_NATUREZA, DESC_OP_NF, DESC_NATUREZA, COD_TRIB, ICMS, ASSUME_ICMS_SN,
  OFICMSSUBST, OFICMSSUBSTBASE, OFGERARPARCELAS, OFORIGEMDEVOLUCAO, MENS_NF) values
  (1, '2', '05102', 'VENDA DE MERCADORIA', 'Venda de mercadoria adquirida ou recebida de terceiros',
   '00', 18, 'S', 0, 0, 'S', 'N', null);
insert into AFVC0901 (COD_OP, TIPO_OP, COD_NATUREZA, DESC_OP_NF, DESC_NATUREZA, COD_TRIB, ICMS, ASSUME_ICMS_SN,
  OFICMSSUBST, OFICMSSUBSTBASE, OFGERARPARCELAS, OFORIGEMDEVOLUCAO, MENS_NF) values
  (2, '2', '06102', 'VENDA DE MERCADORIA PARA OUTRO ESTADO', 'Venda de mercadoria adquirida ou recebida de terceiros',
   '00', 12, 'N', 0, 0, 'S', 'N', null);
insert into AFVC0901 (COD_OP, TIPO_OP, COD_NATUREZA, DESC_OP_NF, DESC_NATUREZA, COD_TRIB, ICMS, ASSUME_ICMS_SN,
  OFICMSSUBST, OFICMSSUBSTBASE, OFGERARPARCELAS, OFORIGEMDEVOLUCAO, MENS_NF) values
  (3, '2', '05403', 'VENDA COM SUBSTITUIÇÃO TRIBUTÁRIA', 'Venda de mercadoria com ST, como contribuinte substituto',
   '10', 18, 'S', 18, 40, 'S', 'N', null);
insert into AFVC0901 (COD_OP, TIPO_OP, COD_NATUREZA, DESC_OP_NF, DESC_NATUREZA, COD_TRIB, ICMS, ASSUME_ICMS_SN,
  OFICMSSUBST, OFICMSSUBSTBASE, OFGERARPARCELAS, OFORIGEMDEVOLUCAO, MENS_NF) values
  (4, '1', '05102', 'VENDA A CONSUMIDOR FINAL', 'Venda de mercadoria adquirida ou recebida de terceiros',
   '00', 18, 'S', 0, 0, 'S', 'N', null);
insert into AFVC0901 (COD_OP, TIPO_OP, COD_NATUREZA, DESC_OP_NF, DESC_NATUREZA, COD_TRIB, ICMS, ASSUME_ICMS_SN,
  OFICMSSUBST, OFICMSSUBSTBASE, OFGERARPARCELAS, OFORIGEMDEVOLUCAO, MENS_NF) values
  (5, 'D', '01202', 'DEVOLUÇÃO DE VENDA', 'Devolução de venda de mercadoria, dentro do estado',
   '00', 18, 'S', 0, 0, null, 'C', null);
insert into AFVC0901 (COD_OP, TIPO_OP, COD_NATUREZA, DESC_OP_NF, DESC_NATUREZA, COD_TRIB, ICMS, ASSUME_ICMS_SN,
  OFICMSSUBST, OFICMSSUBSTBASE, OFGERARPARCELAS, OFORIGEMDEVOLUCAO, MENS_NF) values
  (6, 'D', '02202', 'DEVOLUÇÃO DE VENDA DE OUTRO ESTADO', 'Devolução de venda de mercadoria, de outro estado',
   '00', 12, 'N', 0, 0, null, 'C', null);
insert into AFVC0901 (COD_OP, TIPO_OP, COD_NATUREZA, DESC_OP_NF, DESC_NATUREZA, COD_TRIB, ICMS, ASSUME_ICMS_SN,
  OFICMSSUBST, OFICMSSUBSTBASE, OFGERARPARCELAS, OFORIGEMDEVOLUCAO, MENS_NF) values
  (7, '6', '05949', 'SIMPLES REMESSA', 'Outra saída de mercadoria não especificada',
   '41', 0, 'N', 0, 0, 'N', 'N', 'Simples remessa, sem valor comercial.');
-- what the register gives every new operation
update AFVC0901 set OFORIGEM = '0', OFFORMACF = '01', OFICMSZERO = 'S', VAL_ITEM_IPI = 'N', BASE_CALC_IPI = 'N',
  SERVICO = 'N', CON_REV = 'R', OFCSTIPI = '53', OFCSTPIS = '01', OFCSTCOFINS = '01',
  OFICMSFRETE = 'N', OFEXCLUIRPEDIDO = 'N', OFICMSDESCONTO = 'N', OFICMSSEGURO = 'N', OFICMSOUTROS = 'N',
  OFIPIFRETE = 'N', OFIPIDESCONTO = 'N', OFIPISEGURO = 'N', OFIPIOUTROS = 'N', OFCALCIRRF = 'N', OFCALCINSS = 'N',
  OFCALCISSQN = 'N', OFCALCCOFINS = 'N', OFCALCPIS = 'N', OFCALCCSLL = 'N', OFSRVPIS = 'N', OFSRVCSLL = 'N',
  OFSRVCOFINS = 'N', OFSRVIRRF = 'N', OFSRVINSS = 'N', OFCUPOMFISCAL = 'N', OFGERACAIXA = 'N',
  PERC_CALC = 0, FUNRURAL = 0, OFPIS = 0, OFCOFINS = 0, OFCSLL = 0, OFISSQN = 0, OFIRRF = 0, OFINSS = 0,
  OFMARKUPMINIMO = 0, OFICMSDIFERENCIAL = 0, OFICMSCREDITO = 0, OFICMSSUBSTRED = 0
  where COD_OP between 1 and 7;

-- Payment terms: the days of the first instalment, of the second and of every later one.
insert into AFVT0101 (CODIGO, DESCRICAO, QUANTAS_VEZES, DIA__INICIAL, DIA_VARIAVEIL, DIAS_3_MENSALIDADE, MEDIA_DD,
  TP_FATURAMENTO, TVINTERNET, TVCUPOMFISCAL, DP_DOC, DESCONTO, ACRESCIMO) values
  ('01', 'A VISTA', 1, '0', '0', '0', '0', 'I', 'S', 'N', 0, 0, 0);
insert into AFVT0101 (CODIGO, DESCRICAO, QUANTAS_VEZES, DIA__INICIAL, DIA_VARIAVEIL, DIAS_3_MENSALIDADE, MEDIA_DD,
  TP_FATURAMENTO, TVINTERNET, TVCUPOMFISCAL, DP_DOC, DESCONTO, ACRESCIMO) values
  ('02', '30 DIAS', 1, '30', '0', '0', '30', 'I', 'S', 'N', 0, 0, 0);
insert into AFVT0101 (CODIGO, DESCRICAO, QUANTAS_VEZES, DIA__INICIAL, DIA_VARIAVEIL, DIAS_3_MENSALIDADE, MEDIA_DD,
  TP_FATURAMENTO, TVINTERNET, TVCUPOMFISCAL, DP_DOC, DESCONTO, ACRESCIMO) values
  ('03', '30/60 DIAS', 2, '30', '30', '30', '30', 'I', 'S', 'N', 0, 0, 0);
insert into AFVT0101 (CODIGO, DESCRICAO, QUANTAS_VEZES, DIA__INICIAL, DIA_VARIAVEIL, DIAS_3_MENSALIDADE, MEDIA_DD,
  TP_FATURAMENTO, TVINTERNET, TVCUPOMFISCAL, DP_DOC, DESCONTO, ACRESCIMO) values
  ('04', '30/60/90 DIAS', 3, '30', '30', '30', '30', 'I', 'S', 'N', 0, 0, 0);

-- Cities with their IBGE codes (city, state, Brazil 1058).
insert into AUGC1601 (CODIGO, NOME, ESTADO, RCID, RCATIVO, RCIBGECIDADE, RCIBGEESTADO, RCIBGEPAIS, ICMS, FRETEVALOR,
  RCFRETEPERC) values ('0001', 'PORTO ALEGRE', 'RS', 'C', 'S', 4314902, 43, 1058, 0, 0, 0);
insert into AUGC1601 (CODIGO, NOME, ESTADO, RCID, RCATIVO, RCIBGECIDADE, RCIBGEESTADO, RCIBGEPAIS, ICMS, FRETEVALOR,
  RCFRETEPERC) values ('0002', 'CAXIAS DO SUL', 'RS', 'C', 'S', 4305108, 43, 1058, 0, 0, 0);
insert into AUGC1601 (CODIGO, NOME, ESTADO, RCID, RCATIVO, RCIBGECIDADE, RCIBGEESTADO, RCIBGEPAIS, ICMS, FRETEVALOR,
  RCFRETEPERC) values ('0003', 'FLORIANÓPOLIS', 'SC', 'C', 'S', 4205407, 42, 1058, 0, 0, 0);
insert into AUGC1601 (CODIGO, NOME, ESTADO, RCID, RCATIVO, RCIBGECIDADE, RCIBGEESTADO, RCIBGEPAIS, ICMS, FRETEVALOR,
  RCFRETEPERC) values ('0004', 'CURITIBA', 'PR', 'C', 'S', 4106902, 41, 1058, 0, 0, 0);
insert into AUGC1601 (CODIGO, NOME, ESTADO, RCID, RCATIVO, RCIBGECIDADE, RCIBGEESTADO, RCIBGEPAIS, ICMS, FRETEVALOR,
  RCFRETEPERC) values ('0005', 'SÃO PAULO', 'SP', 'C', 'S', 3550308, 35, 1058, 0, 0, 0);
insert into AUGC1601 (CODIGO, NOME, ESTADO, RCID, RCATIVO, RCIBGECIDADE, RCIBGEESTADO, RCIBGEPAIS, ICMS, FRETEVALOR,
  RCFRETEPERC) values ('0006', 'RIO DE JANEIRO', 'RJ', 'C', 'S', 3304557, 33, 1058, 0, 0, 0);
insert into AUGC1601 (CODIGO, NOME, ESTADO, RCID, RCATIVO, RCIBGECIDADE, RCIBGEESTADO, RCIBGEPAIS, ICMS, FRETEVALOR,
  RCFRETEPERC) values ('0007', 'BELO HORIZONTE', 'MG', 'C', 'S', 3106200, 31, 1058, 0, 0, 0);

-- The company of branch "01": a test CNPJ and state registration with valid check digits, under the normal regime.
update EA set NOME = 'COMERCIAL DEMONSTRAÇÃO LTDA', NOMEFANTASIA = 'COMERCIAL DEMONSTRAÇÃO',
  CICCGC = '11.222.333/0001-81', INSC_EST = '096/0123458', INSC_MUN = '12345678', UGCNAE = '4744001',
  ENDERECO = 'RUA DOS ANDRADAS, 1000', UGENDERECO = 'RUA DOS ANDRADAS', UGENDNUMERO = '1000',
  UGENDCOMPLEMENTO = 'SALA 101', BAIRRO = 'CENTRO HISTÓRICO', CIDADE = 'PORTO ALEGRE', ESTADO = 'RS',
  CEP = '90020-008', FONE = '(51) 3000-1000', EMAIL = 'contato@example.com', UGCRT = 3
  where CODIGO = '01';
